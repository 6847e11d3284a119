<?xml version="1.0" encoding="utf-8"?>
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:TranslationData="urn:holmgate:varnholt:translation-data"
    exclude-result-prefixes="TranslationData">
  <!--
    The translation report page, installed with the host.

    Before the first report of a user the template is localised: every element
    whose string-resource attribute names a report key gets that key's caption
    as its text, and the attribute is removed. Before each transform the report
    tree (TranslationResults) is put into TranslationData:data below, and this
    same stylesheet with the tree inside is the input document: the page reads
    its data from /xsl:stylesheet/TranslationData:data. There is no default
    namespace here, so the tree's elements stay in no namespace.

    Every text of the tree is written with xsl:value-of and so escaped; nothing
    from the tree ever becomes markup. The page is plain HTML with its style
    inline and needs no script.
  -->
  <xsl:output method="html" encoding="utf-8" indent="yes" doctype-system="about:legacy-compat"/>

  <TranslationData:data/>

  <xsl:variable name="report" select="/xsl:stylesheet/TranslationData:data/TranslationResults[1]"/>
  <xsl:variable name="input" select="$report/Input"/>
  <xsl:variable name="outputFiles" select="$report/Output/File"/>

  <!-- Captions that are compared with the tree's texts: a message's Severity
       attribute holds the same localised texts. -->
  <xsl:variable name="captionError"><xsl:text use-string-resource="IDS_QL_REPORT_STATUSERR">Error</xsl:text></xsl:variable>
  <xsl:variable name="captionWarning"><xsl:text use-string-resource="IDS_QL_REPORT_STATUSWARN">Warning</xsl:text></xsl:variable>
  <xsl:variable name="captionMessage"><xsl:text use-string-resource="IDS_QL_REPORT_MESSAGE">Message</xsl:text></xsl:variable>
  <xsl:variable name="captionDebug"><xsl:text use-string-resource="IDS_QL_REPORT_STATUSDBG">Debug</xsl:text></xsl:variable>
  <xsl:variable name="captionUnknown"><xsl:text use-string-resource="IDS_QL_REPORT_UNKNOWN">Unknown</xsl:text></xsl:variable>
  <xsl:variable name="captionSuccess"><xsl:text use-string-resource="IDS_QL_REPORT_STATUSSUCCESS">Success</xsl:text></xsl:variable>
  <xsl:variable name="captionNotAvailable"><xsl:text use-string-resource="IDS_QL_REPORT_NOTAVAILABLE">Not Available</xsl:text></xsl:variable>

  <xsl:variable name="allMessages" select="$outputFiles/QblResults/QblResult"/>
  <xsl:variable name="errorCount" select="count($allMessages[@Severity = $captionError])"/>
  <xsl:variable name="warningCount" select="count($allMessages[@Severity = $captionWarning])"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title>
          <xsl:text use-string-resource="IDS_QL_REPORT_TITLE">Translation Report</xsl:text>
          <xsl:if test="string($input/File/FullPath)">
            <xsl:text> – </xsl:text>
            <xsl:call-template name="fileName">
              <xsl:with-param name="path" select="string($input/File/FullPath)"/>
            </xsl:call-template>
          </xsl:if>
        </title>
        <style>
          body { margin: 0; background: #f2f4f7; color: #1f2933;
                 font: 15px/1.5 "Segoe UI", system-ui, -apple-system, Roboto, "Helvetica Neue", Arial, sans-serif; }
          .page { max-width: 1040px; margin: 0 auto; padding: 28px 20px 48px; }
          .masthead { background: #1d3557; color: #ffffff; border-radius: 10px; padding: 22px 28px; margin-bottom: 18px; }
          .masthead h1 { margin: 0; font-size: 13px; font-weight: 600; letter-spacing: .08em; text-transform: uppercase; opacity: .85; }
          .masthead .subject { margin: 6px 0 0; font-size: 26px; font-weight: 600; overflow-wrap: anywhere; }
          .masthead .path { margin: 2px 0 0; font-size: 13px; opacity: .85; overflow-wrap: anywhere; }
          .masthead .when { margin: 12px 0 0; font-size: 13px; opacity: .85; }
          .tiles { display: flex; flex-wrap: wrap; gap: 12px; margin-bottom: 18px; }
          .tile { flex: 1 1 180px; background: #ffffff; border: 1px solid #dde3ea; border-left-width: 5px; border-radius: 10px; padding: 12px 18px; }
          .tile .value { display: block; font-size: 24px; font-weight: 600; }
          .tile .label { display: block; font-size: 12px; color: #52606d; letter-spacing: .05em; text-transform: uppercase; }
          .tile.ok { border-left-color: #2f9e55; } .tile.warn { border-left-color: #e0a100; }
          .tile.error { border-left-color: #d64545; } .tile.plain { border-left-color: #9aa5b1; }
          .section { background: #ffffff; border: 1px solid #dde3ea; border-radius: 10px; padding: 18px 24px; margin-bottom: 18px; }
          h2 { margin: 0 0 12px; font-size: 18px; }
          h3 { margin: 0; font-size: 16px; overflow-wrap: anywhere; }
          h4 { margin: 16px 0 4px; font-size: 13px; color: #52606d; letter-spacing: .05em; text-transform: uppercase; }
          table { border-collapse: collapse; width: 100%; }
          caption { text-align: left; font-size: 13px; color: #52606d; padding-bottom: 6px; }
          th, td { text-align: left; vertical-align: top; padding: 7px 10px; border-bottom: 1px solid #e8ecf1; overflow-wrap: anywhere; }
          thead th { font-size: 12px; font-weight: 600; color: #52606d; letter-spacing: .05em; text-transform: uppercase; }
          table.facts th { width: 34%; font-weight: 600; color: #323f4b; }
          tr:last-child th, tr:last-child td { border-bottom: 0; }
          .file { border: 1px solid #dde3ea; border-radius: 10px; padding: 14px 18px; margin-top: 14px; }
          .file-head { display: flex; flex-wrap: wrap; align-items: center; gap: 8px; }
          .file .path { margin: 4px 0 0; font-size: 13px; color: #52606d; overflow-wrap: anywhere; }
          .badge { display: inline-block; border-radius: 999px; padding: 1px 10px; font-size: 12px; font-weight: 600; white-space: nowrap; }
          .badge.ok { background: #e3f4e8; color: #1e6b35; } .badge.warn { background: #fff1cc; color: #7a4f00; }
          .badge.error { background: #fde2e2; color: #9b1c1c; } .badge.info { background: #e3edfb; color: #1d4f91; }
          .badge.plain { background: #eef1f5; color: #3e4c59; }
          .chip { display: inline-block; background: #eef1f5; border-radius: 4px; padding: 0 8px; margin: 0 4px 4px 0; }
          details { border: 1px solid #e8ecf1; border-radius: 8px; margin-top: 8px; }
          summary { cursor: pointer; padding: 7px 12px; }
          summary .count { color: #52606d; margin-left: 6px; }
          details table { border-top: 1px solid #e8ecf1; }
          td.entity { width: 22%; font-family: Consolas, "Liberation Mono", Menlo, monospace; font-size: 13px; }
          .values { display: block; font-size: 13px; color: #52606d; font-family: Consolas, "Liberation Mono", Menlo, monospace; }
          .notice { background: #fff8e1; border: 1px solid #f0d48a; border-radius: 10px; padding: 14px 20px; margin-bottom: 18px; }
          .notice h2 { font-size: 16px; margin-bottom: 6px; }
          .notice ul { margin: 0; padding-left: 20px; }
          .none { color: #7b8794; font-style: italic; }
          a { color: #1d4f91; }
          @media print { body { background: #ffffff; } .page { padding: 0; } .section, .tile, .file { break-inside: avoid; } }
        </style>
      </head>
      <body>
        <div class="page">
          <div class="masthead">
            <h1><xsl:text use-string-resource="IDS_QL_REPORT_TITLE">Translation Report</xsl:text></h1>
            <xsl:if test="string($input/File/FullPath)">
              <p class="subject">
                <xsl:call-template name="fileName">
                  <xsl:with-param name="path" select="string($input/File/FullPath)"/>
                </xsl:call-template>
              </p>
              <p class="path"><xsl:value-of select="$input/File/FullPath"/></p>
            </xsl:if>
            <xsl:if test="string($report/Date) or string($report/Time)">
              <p class="when">
                <xsl:value-of select="$report/Date"/>
                <xsl:if test="string($report/Date) and string($report/Time)">
                  <xsl:text> · </xsl:text>
                </xsl:if>
                <xsl:value-of select="$report/Time"/>
              </p>
            </xsl:if>
          </div>
          <xsl:choose>
            <xsl:when test="$report">
              <xsl:call-template name="tiles"/>
              <xsl:apply-templates select="$input/MigrationWarnings"/>
              <xsl:apply-templates select="$input"/>
              <xsl:apply-templates select="$input/Options"/>
              <xsl:call-template name="components"/>
              <xsl:apply-templates select="$report/Output/ValidationProperties"/>
            </xsl:when>
            <xsl:otherwise>
              <div class="section">
                <p class="none"><xsl:value-of select="$captionNotAvailable"/></p>
              </div>
            </xsl:otherwise>
          </xsl:choose>
        </div>
      </body>
    </html>
  </xsl:template>

  <!-- The run at a glance: its outcome, how many errors and warnings, how long it took. -->
  <xsl:template name="tiles">
    <div class="tiles">
      <xsl:variable name="tone">
        <xsl:choose>
          <xsl:when test="$errorCount &gt; 0">error</xsl:when>
          <xsl:when test="$warningCount &gt; 0">warn</xsl:when>
          <xsl:otherwise>ok</xsl:otherwise>
        </xsl:choose>
      </xsl:variable>
      <div class="tile {$tone}">
        <span class="value">
          <xsl:choose>
            <xsl:when test="$errorCount &gt; 0"><xsl:value-of select="$captionError"/></xsl:when>
            <xsl:when test="$warningCount &gt; 0"><xsl:value-of select="$captionWarning"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$captionSuccess"/></xsl:otherwise>
          </xsl:choose>
        </span>
        <span class="label"><xsl:text use-string-resource="IDS_QL_REPORT_STATUS">Status</xsl:text></span>
      </div>
      <xsl:call-template name="countTile">
        <xsl:with-param name="count" select="$errorCount"/>
        <xsl:with-param name="caption" select="$captionError"/>
        <xsl:with-param name="tone" select="'error'"/>
      </xsl:call-template>
      <xsl:call-template name="countTile">
        <xsl:with-param name="count" select="$warningCount"/>
        <xsl:with-param name="caption" select="$captionWarning"/>
        <xsl:with-param name="tone" select="'warn'"/>
      </xsl:call-template>
      <xsl:if test="string($report/TranslationTime)">
        <div class="tile plain">
          <span class="value"><xsl:value-of select="$report/TranslationTime"/></span>
          <span class="label"><xsl:text use-string-resource="IDS_QL_REPORT_TRANSTIME">Translation Time (ms)</xsl:text></span>
        </div>
      </xsl:if>
    </div>
  </xsl:template>

  <!-- A count, in its tone when it is not 0. -->
  <xsl:template name="countTile">
    <xsl:param name="count"/>
    <xsl:param name="caption"/>
    <xsl:param name="tone"/>
    <div>
      <xsl:attribute name="class">
        <xsl:text>tile </xsl:text>
        <xsl:choose>
          <xsl:when test="$count &gt; 0"><xsl:value-of select="$tone"/></xsl:when>
          <xsl:otherwise>plain</xsl:otherwise>
        </xsl:choose>
      </xsl:attribute>
      <span class="value"><xsl:value-of select="$count"/></span>
      <span class="label"><xsl:value-of select="$caption"/></span>
    </div>
  </xsl:template>

  <xsl:template match="MigrationWarnings">
    <div class="notice">
      <h2><xsl:text use-string-resource="IDS_QL_MIGRATION_WARNINGS">Migration Warnings</xsl:text></h2>
      <ul>
        <xsl:for-each select="MigrationWarning">
          <li><xsl:value-of select="."/></li>
        </xsl:for-each>
      </ul>
    </div>
  </xsl:template>

  <!-- What was translated. -->
  <xsl:template match="Input">
    <div class="section">
      <h2><xsl:text use-string-resource="IDS_QL_REPORT_SELECTEDFILE">Selected File</xsl:text></h2>
      <table class="facts">
        <xsl:for-each select="File[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_SELECTEDFILE">Selected File</xsl:text></th>
            <td><xsl:call-template name="value"><xsl:with-param name="of" select="FullPath"/></xsl:call-template></td>
          </tr>
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_TRANSTYPE">Translation Type</xsl:text></th>
            <td><xsl:call-template name="value"><xsl:with-param name="of" select="Type"/></xsl:call-template></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="SendingSystem[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_SENDINGSYSTEM">Sending System</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="Author[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_AUTHOR">Author</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="Units[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_UNITS">Units</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="TriangleNumber[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_MESH_TRIANGLE_NUMBER">Number of Triangles</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </div>
  </xsl:template>

  <!-- The import options, one row for each option the report holds. -->
  <xsl:template match="Options">
    <div class="section">
      <h2><xsl:text use-string-resource="IDS_QL_REPORT_OPTIONTABLE">Options</xsl:text></h2>
      <table class="facts">
        <xsl:for-each select="ImportElements[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_ENTITYIMPORT">Imported Entities</xsl:text></th>
            <td>
              <xsl:for-each select="ImportElement">
                <span class="chip"><xsl:value-of select="."/></span>
              </xsl:for-each>
            </td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="MetaParts[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_OPTMULTIBODY">Multi-Body Part</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="CreateSurfaceAs[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_CREATESURFACEAS">Create Surfaces As</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="ImportType[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_IMPORTTYPE">Import Type</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="TessellationDetail[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_TESSELLATION_DETAIL">Tessellation Detail</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="Color[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_COLOR_ORDER">Color</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="MeshGroup[1]">
          <tr>
            <th><xsl:text use-string-resource="IDS_QL_REPORT_MESH_GROUP">Split Mesh Groups</xsl:text></th>
            <td><xsl:call-template name="value"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </div>
  </xsl:template>

  <!-- The output documents: an overview, then each document with its messages. -->
  <xsl:template name="components">
    <div class="section">
      <h2><xsl:text use-string-resource="IDS_QL_REPORT_COMPONENTHEADER">Components</xsl:text></h2>
      <xsl:choose>
        <xsl:when test="$outputFiles">
          <table>
            <caption><xsl:text use-string-resource="IDS_QL_REPORT_COMPONENTTABLE">Component Results</xsl:text></caption>
            <thead>
              <tr>
                <th><xsl:text use-string-resource="IDS_QL_REPORT_NAME">Name</xsl:text></th>
                <th><xsl:text use-string-resource="IDS_QL_REPORT_VRNFILE">Document File</xsl:text></th>
                <th><xsl:text use-string-resource="IDS_QL_REPORT_STATUS">Status</xsl:text></th>
              </tr>
            </thead>
            <tbody>
              <xsl:for-each select="$outputFiles">
                <tr>
                  <td>
                    <a href="#file-{position()}">
                      <xsl:call-template name="fileName">
                        <xsl:with-param name="path" select="string(Filename)"/>
                      </xsl:call-template>
                    </a>
                  </td>
                  <td><xsl:call-template name="value"><xsl:with-param name="of" select="FullPath"/></xsl:call-template></td>
                  <td><xsl:call-template name="fileStatus"/></td>
                </tr>
              </xsl:for-each>
            </tbody>
          </table>
          <xsl:for-each select="$outputFiles">
            <xsl:call-template name="outputFile">
              <xsl:with-param name="index" select="position()"/>
            </xsl:call-template>
          </xsl:for-each>
        </xsl:when>
        <xsl:otherwise>
          <p class="none"><xsl:value-of select="$captionNotAvailable"/></p>
        </xsl:otherwise>
      </xsl:choose>
    </div>
  </xsl:template>

  <xsl:template name="outputFile">
    <xsl:param name="index"/>
    <xsl:variable name="messages" select="QblResults/QblResult"/>
    <div class="file" id="file-{$index}">
      <div class="file-head">
        <h3>
          <xsl:call-template name="fileName">
            <xsl:with-param name="path" select="string(Filename)"/>
          </xsl:call-template>
        </h3>
        <xsl:if test="string(Type)">
          <span class="badge plain"><xsl:value-of select="Type"/></span>
        </xsl:if>
        <xsl:call-template name="fileStatus"/>
      </div>
      <xsl:if test="string(FullPath)">
        <p class="path"><xsl:value-of select="FullPath"/></p>
      </xsl:if>
      <h4><xsl:text use-string-resource="IDS_QL_REPORT_QBL_RESULTS">Geometry Conversion Results</xsl:text></h4>
      <xsl:choose>
        <xsl:when test="$messages">
          <xsl:call-template name="messageGroup">
            <xsl:with-param name="messages" select="$messages[@Severity = $captionError]"/>
            <xsl:with-param name="caption" select="$captionError"/>
            <xsl:with-param name="tone" select="'error'"/>
            <xsl:with-param name="open" select="true()"/>
          </xsl:call-template>
          <xsl:call-template name="messageGroup">
            <xsl:with-param name="messages" select="$messages[@Severity = $captionWarning]"/>
            <xsl:with-param name="caption" select="$captionWarning"/>
            <xsl:with-param name="tone" select="'warn'"/>
            <xsl:with-param name="open" select="true()"/>
          </xsl:call-template>
          <xsl:call-template name="messageGroup">
            <xsl:with-param name="messages" select="$messages[@Severity = $captionMessage]"/>
            <xsl:with-param name="caption" select="$captionMessage"/>
            <xsl:with-param name="tone" select="'info'"/>
          </xsl:call-template>
          <xsl:call-template name="messageGroup">
            <xsl:with-param name="messages" select="$messages[@Severity = $captionDebug]"/>
            <xsl:with-param name="caption" select="$captionDebug"/>
            <xsl:with-param name="tone" select="'plain'"/>
          </xsl:call-template>
          <xsl:call-template name="messageGroup">
            <xsl:with-param name="messages"
                select="$messages[not(@Severity = $captionError or @Severity = $captionWarning or
                                      @Severity = $captionMessage or @Severity = $captionDebug)]"/>
            <xsl:with-param name="caption" select="$captionUnknown"/>
            <xsl:with-param name="tone" select="'plain'"/>
          </xsl:call-template>
        </xsl:when>
        <xsl:otherwise>
          <p class="none"><xsl:text use-string-resource="IDS_QL_REPORT_NOEXPAND">No Details</xsl:text></p>
        </xsl:otherwise>
      </xsl:choose>
    </div>
  </xsl:template>

  <!-- The worst severity among a File's messages. -->
  <xsl:template name="fileStatus">
    <xsl:variable name="messages" select="QblResults/QblResult"/>
    <xsl:choose>
      <xsl:when test="$messages[@Severity = $captionError]">
        <span class="badge error"><xsl:value-of select="$captionError"/></span>
      </xsl:when>
      <xsl:when test="$messages[@Severity = $captionWarning]">
        <span class="badge warn"><xsl:value-of select="$captionWarning"/></span>
      </xsl:when>
      <xsl:otherwise>
        <span class="badge ok"><xsl:value-of select="$captionSuccess"/></span>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- One severity's messages, folded under a summary that counts them. -->
  <xsl:template name="messageGroup">
    <xsl:param name="messages"/>
    <xsl:param name="caption"/>
    <xsl:param name="tone"/>
    <xsl:param name="open" select="false()"/>
    <xsl:if test="$messages">
      <details>
        <xsl:if test="$open">
          <xsl:attribute name="open">open</xsl:attribute>
        </xsl:if>
        <summary>
          <span class="badge {$tone}"><xsl:value-of select="$caption"/></span>
          <span class="count"><xsl:value-of select="count($messages)"/></span>
        </summary>
        <table>
          <thead>
            <tr>
              <th><xsl:text use-string-resource="IDS_QL_REPORT_ENTITYID">Entity ID</xsl:text></th>
              <th><xsl:text use-string-resource="IDS_QL_REPORT_MESSAGE">Message</xsl:text></th>
            </tr>
          </thead>
          <tbody>
            <xsl:for-each select="$messages">
              <tr>
                <td class="entity">
                  <xsl:call-template name="value">
                    <xsl:with-param name="of" select="@EntityId"/>
                    <xsl:with-param name="empty" select="'–'"/>
                  </xsl:call-template>
                </td>
                <td><xsl:call-template name="value"/></td>
              </tr>
            </xsl:for-each>
          </tbody>
        </table>
      </details>
    </xsl:if>
  </xsl:template>

  <!-- Checks of the result against the figures the source file declares. -->
  <xsl:template match="ValidationProperties">
    <xsl:if test="ValidationProperty">
      <div class="section">
        <h2><xsl:text use-string-resource="IDS_QL_REPORT_MISC_HEADER">Miscellaneous</xsl:text></h2>
        <table>
          <caption><xsl:text use-string-resource="IDS_QL_REPORT_MISC_RESULTS">Other Results</xsl:text></caption>
          <thead>
            <tr>
              <th><xsl:text use-string-resource="IDS_QL_REPORT_NAME">Name</xsl:text></th>
              <th><xsl:text use-string-resource="IDS_QL_REPORT_STATUS">Status</xsl:text></th>
            </tr>
          </thead>
          <tbody>
            <xsl:for-each select="ValidationProperty">
              <tr>
                <td>
                  <xsl:value-of select="Name"/>
                  <xsl:if test="string(Path)">
                    <span class="values"><xsl:value-of select="Path"/></span>
                  </xsl:if>
                  <span class="values">
                    <xsl:apply-templates select="Imported" mode="figure"/>
                    <xsl:text> </xsl:text>
                    <xsl:text use-string-resource="IDS_QL_REPORT_SLASH">/</xsl:text>
                    <xsl:text> </xsl:text>
                    <xsl:apply-templates select="Calculated" mode="figure"/>
                  </span>
                </td>
                <td>
                  <xsl:choose>
                    <xsl:when test="Status = 'Success'"><span class="badge ok"><xsl:value-of select="$captionSuccess"/></span></xsl:when>
                    <xsl:when test="Status = 'Warning'"><span class="badge warn"><xsl:value-of select="$captionWarning"/></span></xsl:when>
                    <xsl:when test="Status = 'Error'"><span class="badge error"><xsl:value-of select="$captionError"/></span></xsl:when>
                    <xsl:otherwise><span class="badge plain"><xsl:value-of select="Status"/></span></xsl:otherwise>
                  </xsl:choose>
                </td>
              </tr>
            </xsl:for-each>
          </tbody>
        </table>
      </div>
    </xsl:if>
  </xsl:template>

  <!-- A figure: a single value as it is, several as "(x, y, z)", nested as needed. -->
  <xsl:template match="Imported | Calculated" mode="figure">
    <xsl:choose>
      <xsl:when test="count(*) = 1 and not(*/*)"><xsl:value-of select="*"/></xsl:when>
      <xsl:otherwise><xsl:apply-templates select="." mode="tuple"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="*" mode="tuple">
    <xsl:choose>
      <xsl:when test="*">
        <xsl:text>(</xsl:text>
        <xsl:for-each select="*">
          <xsl:if test="position() &gt; 1"><xsl:text>, </xsl:text></xsl:if>
          <xsl:apply-templates select="." mode="tuple"/>
        </xsl:for-each>
        <xsl:text>)</xsl:text>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="."/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A node's text, or (muted) the not-available caption when it has none. -->
  <xsl:template name="value">
    <xsl:param name="of" select="."/>
    <xsl:param name="empty" select="$captionNotAvailable"/>
    <xsl:choose>
      <xsl:when test="normalize-space($of)"><xsl:value-of select="$of"/></xsl:when>
      <xsl:otherwise><span class="none"><xsl:value-of select="$empty"/></span></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The last part of a Windows or Linux path. -->
  <xsl:template name="fileName">
    <xsl:param name="path"/>
    <xsl:choose>
      <xsl:when test="contains($path, '\')">
        <xsl:call-template name="fileName">
          <xsl:with-param name="path" select="substring-after($path, '\')"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($path, '/')">
        <xsl:call-template name="fileName">
          <xsl:with-param name="path" select="substring-after($path, '/')"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$path"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
