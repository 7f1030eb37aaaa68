<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http;

/**
 * The HTTP response: status, headers, body, redirects, JSON and XML bodies,
 * file downloads with byte ranges.
 */
class Response implements \Qon\Http\Response\ResponseInterface
{
    /** @var mixed */
    protected $protocolVersion = "HTTP/1.1";
    /** @var mixed */
    protected $status = 200;
    /** @var mixed */
    protected $headers = null;
    /** @var mixed */
    protected $loops = 16;
    /** @var mixed */
    protected $redirects = 0;
    /** @var mixed */
    protected $body = null;

    /**
     * The protocol version.
     *
     * @return mixed the protocol version as stored
     */
    public function getProtocolVersion() {}

    /**
     * Sets the protocol version of the status line.
     *
     * @param mixed $protocolVersion such as "HTTP/1.1"
     * @return mixed the response
     */
    public function setProtocolVersion($protocolVersion) {}

    /**
     * The status code.
     *
     * @return mixed the status code as stored
     */
    public function getStatus() {}

    /**
     * Sets the status code.
     *
     * @param mixed $status the code
     * @return mixed the response
     */
    public function setStatus($status) {}

    /**
     * The limit of redirects in a row.
     *
     * @return mixed the limit of redirects in a row as stored
     */
    public function getLoops() {}

    /**
     * Sets the limit of redirects in a row, after which a redirect loop is
     * reported.
     *
     * @param mixed $loops the limit
     * @return mixed the response
     */
    public function setLoops($loops) {}

    /**
     * The number of redirects in a row.
     *
     * @return mixed the number of redirects in a row as stored
     */
    public function getRedirects() {}

    /**
     * The body.
     *
     * @return mixed the body as stored
     */
    public function getBody() {}

    /**
     * Sets the body.
     *
     * @param mixed $body any value; sent in its string form
     * @return mixed the response
     */
    public function setBody($body) {}

    /**
     * Makes a response with an empty header bag and the Content-Type
     * text/html.
     *
     * @param mixed $body the body
     * @param int $status the status code
     */
    public function __construct($body = null, int $status = 200) {}

    /**
     * Every header.
     *
     * @return array name => value
     */
    public function getHeaders(): array {}

    /**
     * Whether a header is set, also when its value is null.
     *
     * @param string $name the header name
     * @return mixed true when set
     */
    public function hasHeader(string $name) {}

    /**
     * The value of a header.
     *
     * @param string $name the header name
     * @return mixed the value, or null when it is not set
     */
    public function getHeader(string $name) {}

    /**
     * Sets a header, replacing one of the same name.
     *
     * @param string $name the header name
     * @param string $value its value
     * @return mixed the response
     */
    public function setHeader(string $name, string $value) {}

    /**
     * Sets several headers, in the array's order.
     *
     * @param array $headers name => value
     * @return mixed the response
     */
    public function setHeaders(array $headers) {}

    /**
     * Removes a header; a missing one is no error.
     *
     * @param string $name the header name
     * @return mixed the response
     */
    public function removeHeader(string $name) {}

    /**
     * Sets the body to a string.
     *
     * @param string $contet the body
     * @return mixed the response
     */
    public function setContent(string $contet) {}

    /**
     * Prepares the response for sending: no content headers for 204 and 304,
     * no body for a HEAD request.
     *
     * @param \Qon\Http\Request\RequestInterface $request the request being
     *   answered
     * @return mixed the response
     */
    public function finalize(\Qon\Http\Request\RequestInterface $request) {}

    /**
     * Sends the status line, the headers and the body, and counts redirects
     * in a row in the session.
     *
     * @return mixed the response
     */
    public function send() {}

    /**
     * Sends a file as a download, honouring byte ranges, and ends the script.
     * With "resumable" a Range applies only without If-Range or when it is
     * the file's modification time as an HTTP-date; the offered name is sent
     * as a quoted string.
     *
     * @param string $filename the name offered to the client
     * @param string $mime the content type
     * @param array $options the options: "file" (the path), "data" (the
     *   content itself), "delete", "inline" and the speed limits
     * @return mixed does not return
     * @throws \Qon\Exception when the file cannot be opened
     */
    public function sendFile(string $filename, string $mime, array $options = []) {}

    /**
     * Makes the response a redirect.
     *
     * @param string|null $location the target; a local one goes through
     *   the "url" service
     * @param int $status the status code
     * @param bool $external whether the target is used as it is
     * @return mixed the response
     */
    public function redirect(?string $location = "", int $status = 302, bool $external = false) {}

    /**
     * Whether the status is 201, 204 or 304.
     *
     * @return mixed
     */
    public function isEmpty() {}

    /**
     * Whether the status is from 100 to 199.
     *
     * @return mixed
     */
    public function isInformational() {}

    /**
     * Whether the status is the integer 200.
     *
     * @return mixed
     */
    public function isOk() {}

    /**
     * Whether the status is from 200 to 299.
     *
     * @return mixed
     */
    public function isSuccessful() {}

    /**
     * Whether the status is 301, 302, 303 or 307.
     *
     * @return mixed
     */
    public function isRedirect() {}

    /**
     * Whether the status is from 300 to 399.
     *
     * @return mixed
     */
    public function isRedirection() {}

    /**
     * Whether the status is the integer 403.
     *
     * @return mixed
     */
    public function isForbidden() {}

    /**
     * Whether the status is the integer 404.
     *
     * @return mixed
     */
    public function isNotFound() {}

    /**
     * Whether the status is from 400 to 499.
     *
     * @return mixed
     */
    public function isClientError() {}

    /**
     * Whether the status is from 500 to 599.
     *
     * @return mixed
     */
    public function isServerError() {}

    /**
     * The reason phrase of a status code.
     *
     * @param int $code the status code
     * @return string the phrase, "" for an unknown code
     */
    public function getMessage(int $code = 200): string {}

    /**
     * The table of reason phrases.
     *
     * @return array code => phrase
     */
    public function getMessages(): array {}

    /**
     * Makes the body the JSON text of a value, with the Content-Type
     * application/json. When the encoder fails the body is empty, or the
     * partial text with JSON_PARTIAL_OUTPUT_ON_ERROR.
     *
     * @param mixed $data the value
     * @param mixed $option JSON encoder flags
     * @return mixed the response
     * @throws \JsonException with JSON_THROW_ON_ERROR, when the encoder
     *   fails (the response unchanged)
     */
    public function toJson($data, $option = 0) {}

    /**
     * Makes the body the XML document of a value, with an XML Content-Type.
     *
     * @param mixed $data the value
     * @param mixed $options the options ("root", "namespace", ...)
     * @return mixed the response
     * @throws \Qon\Exception for a text that is not UTF-8 or holds a
     *   character XML forbids, naming the element (the response unchanged)
     */
    public function toXml($data, $options = null) {}

    /**
     * Fills an XML element from a value, or makes a new document with a root
     * element for it.
     *
     * @param mixed $data the value
     * @param string $root the name of the root element of a new document
     * @param \DOMElement|null $domNode the element to fill, or null for a
     *   new document
     * @return mixed the new DOMDocument, or null when an element was
     *   filled
     */
    public function xmlEncode($data, string $root = "root", ?\DOMElement $domNode = null) {}

    /**
     * The body as a string.
     *
     * @return string the body
     */
    public function __toString(): string {}

    /**
     * The byte range the client asks for in its Range header; an
     * unsatisfiable one sets the status 416.
     *
     * @param int $size the size of the file in bytes
     * @return array [start, end]
     */
    protected function getByteRange(int $size): array {}
}
