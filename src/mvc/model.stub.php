<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

abstract class Model extends \Qon\Arr implements \Serializable
{
    /** @var int */
    public const BELONGS_TO = 1;
    /** @var int */
    public const HAS_ONE = 2;
    /** @var int */
    public const HAS_MANY = 3;

    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $db = null;
    /** @var mixed */
    protected $service = "db";
    /** @var mixed */
    protected $from = null;
    /** @var mixed */
    protected $primary = null;
    /** @var mixed */
    protected $autoincrement = true;
    /** @var mixed */
    protected $filters = null;
    /** @var mixed */
    protected $fields = null;
    /** @var mixed */
    protected $validation = null;
    /** @var mixed */
    protected $relations = null;
    /** @var mixed */
    protected $labels = null;
    /** @var mixed */
    protected $rules = null;
    /** @var mixed */
    protected $messages = null;
    /** @var mixed */
    protected $isLoaded = null;

    /** @return mixed */
    public function getDi() {}
    /** @return mixed */
    public function getDb() {}
    /**
     * @param mixed $from
     * @return mixed
     */
    public function setFrom($from) {}
    /**
     * @param mixed $primary
     * @return mixed
     */
    public function setPrimary($primary) {}
    /** @return mixed */
    public function getPrimary() {}
    /**
     * @param mixed $autoincrement
     * @return mixed
     */
    public function setAutoincrement($autoincrement) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function setFilters($filters) {}
    /** @return mixed */
    public function getFilters() {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function setFields($fields) {}
    /** @return mixed */
    public function getFields() {}
    /**
     * @param mixed $validation
     * @return mixed
     */
    public function setValidation($validation) {}
    /** @return mixed */
    public function getValidation() {}
    /** @return mixed */
    public function getRelations() {}
    /**
     * @param mixed $labels
     * @return mixed
     */
    public function setLabels($labels) {}
    /** @return mixed */
    public function getMessages() {}
    /**
     * @param mixed $messages
     * @return mixed
     */
    public function setMessages($messages) {}
    /** @param mixed $filters */
    public function __construct($filters = null, array $data = [], array $options = []) {}
    /** @return mixed */
    public function getId() {}
    public function getIdKey(): string {}
    /**
     * @param mixed $key
     * @param mixed $model
     * @return mixed
     */
    public function getDateTime($key, $model = false) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function loadOne($filters, array $options = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function load($filters, array $options = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public static function findOne($filters = null, array $options = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public static function find($filters = null, array $options = []) {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    protected function fields($fields = [], bool $primary = true) {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function create($fields = [], ?\Qon\Validation $extra = null) {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function update($fields = [], ?\Qon\Validation $extra = null) {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function save($fields = [], ?\Qon\Validation $extra = null) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function delete($filters = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function exists($filters = []) {}
    /** @return mixed */
    public function loaded() {}
    /** @return mixed */
    public function getError() {}
    /** @return mixed */
    public function belongsTo(string $field, string $referenceModel, string $referencedField, array $options = []) {}
    /** @return mixed */
    public function hasOne(string $field, string $referenceModel, string $referencedField, array $options = []) {}
    /** @return mixed */
    public function hasMany(string $field, string $referenceModel, string $referencedField, array $options = []) {}
    /** @return mixed */
    public function getRelated(string $alias, array $filters = [], array $options = []) {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function getRules($fields = null) {}
    /** @return mixed */
    public function setRules(array $rules = [], bool $merge = true) {}
    /** @return mixed */
    public function serialize() {}
    /**
     * @param mixed $serialized
     * @return mixed
     */
    public function unserialize($serialized) {}
    public function __serialize(): array {}
    public function __unserialize(array $data): void {}
    /**
     * @param mixed $arguments
     * @return mixed
     */
    public function __call(string $method, $arguments = null) {}
}
