<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Db;

/**
 * A database driver.
 */
interface DbInterface
{
    /**
     * The first matching row.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $fields the fields to read (the drivers take the
     *   options in this place)
     * @param array $options the query options (the drivers take the fields
     *   in this place)
     * @return mixed a Qon\Arr, or false
     */
    public function findOne(string $from, $filters = null, array $fields = [], array $options = []);

    /**
     * All matching rows.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $fields the fields to read (the drivers take the
     *   options in this place)
     * @param array $options the query options (the drivers take the fields
     *   in this place)
     * @return mixed a Qon\Arr of rows
     */
    public function find(string $from, $filters = null, array $fields = [], array $options = []);

    /**
     * The raw result of a query.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $fields the fields to read (the drivers take the
     *   options in this place)
     * @param array $options the query options (the drivers take the fields
     *   in this place)
     * @return mixed the driver's result
     */
    public function select(string $from, $filters = null, array $fields = [], array $options = []);

    /**
     * Writes one row.
     *
     * @param string $from the table or collection (null as "")
     * @param array $fields field => value
     * @return mixed the driver's result
     */
    public function insert(string $from, array $fields = []);

    /**
     * Sets fields on every matching row.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $fields field => value
     * @return mixed the driver's result
     */
    public function update(string $from, $filters = null, array $fields = []);

    /**
     * Removes every matching row.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @return mixed the driver's result
     */
    public function delete(string $from, $filters = null);

    /**
     * The number of matching rows.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @return int the count
     */
    public function count(string $from, $filters = null): int;
}
