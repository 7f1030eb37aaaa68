<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http;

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

    /** @return mixed */
    public function getProtocolVersion() {}
    /**
     * @param mixed $protocolVersion
     * @return mixed
     */
    public function setProtocolVersion($protocolVersion) {}
    /** @return mixed */
    public function getStatus() {}
    /**
     * @param mixed $status
     * @return mixed
     */
    public function setStatus($status) {}
    /** @return mixed */
    public function getLoops() {}
    /**
     * @param mixed $loops
     * @return mixed
     */
    public function setLoops($loops) {}
    /** @return mixed */
    public function getRedirects() {}
    /** @return mixed */
    public function getBody() {}
    /**
     * @param mixed $body
     * @return mixed
     */
    public function setBody($body) {}
    /** @param mixed $body */
    public function __construct($body = null, int $status = 200) {}
    public function getHeaders(): array {}
    /** @return mixed */
    public function hasHeader(string $name) {}
    /** @return mixed */
    public function getHeader(string $name) {}
    /** @return mixed */
    public function setHeader(string $name, string $value) {}
    /** @return mixed */
    public function setHeaders(array $headers) {}
    /** @return mixed */
    public function removeHeader(string $name) {}
    /** @return mixed */
    public function setContent(string $contet) {}
    /** @return mixed */
    public function finalize(\Qon\Http\Request\RequestInterface $request) {}
    /** @return mixed */
    public function send() {}
    /** @return mixed */
    public function sendFile(string $filename, string $mime, array $options = []) {}
    /** @return mixed */
    public function redirect(?string $location = "", int $status = 302, bool $external = false) {}
    /** @return mixed */
    public function isEmpty() {}
    /** @return mixed */
    public function isInformational() {}
    /** @return mixed */
    public function isOk() {}
    /** @return mixed */
    public function isSuccessful() {}
    /** @return mixed */
    public function isRedirect() {}
    /** @return mixed */
    public function isRedirection() {}
    /** @return mixed */
    public function isForbidden() {}
    /** @return mixed */
    public function isNotFound() {}
    /** @return mixed */
    public function isClientError() {}
    /** @return mixed */
    public function isServerError() {}
    public function getMessage(int $code = 200): string {}
    public function getMessages(): array {}
    /**
     * @param mixed $data
     * @param mixed $option
     * @return mixed
     */
    public function toJson($data, $option = 0) {}
    /**
     * @param mixed $data
     * @param mixed $options
     * @return mixed
     */
    public function toXml($data, $options = null) {}
    /**
     * @param mixed $data
     * @return mixed
     */
    public function xmlEncode($data, string $root = "root", ?\DOMElement $domNode = null) {}
    public function __toString(): string {}
    protected function getByteRange(int $size): array {}
}
