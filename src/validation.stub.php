<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Validation
{
    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $data = null;
    /** @var mixed */
    protected $rules = null;
    /** @var mixed */
    protected $validators = null;
    /** @var mixed */
    protected $filters = null;
    /** @var mixed */
    protected $labels = null;
    /** @var mixed */
    protected $messages = null;
    /** @var mixed */
    protected $valid = true;
    /** @var mixed */
    protected $aliases = null;
    /** @var mixed */
    protected $translate = true;
    /** @var mixed */
    protected $humanLabels = false;
    /** @var mixed */
    protected $defaultMessages = null;

    /** @return mixed */
    public function getDi() {}
    /** @return mixed */
    public function getData() {}
    /**
     * @param mixed $rules
     * @return mixed
     */
    public function setRules($rules) {}
    /** @return mixed */
    public function getRules() {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function setFilters($filters) {}
    /**
     * @param mixed $labels
     * @return mixed
     */
    public function setLabels($labels) {}
    /**
     * @param mixed $aliases
     * @return mixed
     */
    public function setAliases($aliases) {}
    /**
     * @param mixed $translate
     * @return mixed
     */
    public function setTranslate($translate) {}
    /** @return mixed */
    public function getTranslate() {}
    /**
     * @param mixed $humanLabels
     * @return mixed
     */
    public function setHumanLabels($humanLabels) {}
    public function __construct(array $data = []) {}
    /** @return mixed */
    public function resolve(string $alias, string $field, array $options = []) {}
    /**
     * @param mixed $validators
     * @param mixed $options
     * @return mixed
     */
    public function rule(string $field, $validators, $options = null) {}
    /** @return mixed */
    public function rules(array $validators, bool $merge = true) {}
    /** @return mixed */
    public function validate(array $data = [], bool $clear = true) {}
    /** @return mixed */
    public function valid() {}
    /** @return mixed */
    public function hasValue(string $field) {}
    /** @return mixed */
    public function getValue(string $field, bool $filtered = true) {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function getValues($fields = null, bool $filtered = true) {}
    /** @return mixed */
    public function getLabel(string $field) {}
    /** @return mixed */
    public function setDefaultMessages(array $messages = []) {}
    /** @return mixed */
    public function getDefaultMessage(string $type) {}
    /** @return mixed */
    public function addMessage(string $field, string $message) {}
    /** @return mixed */
    public function getMessages() {}
}
