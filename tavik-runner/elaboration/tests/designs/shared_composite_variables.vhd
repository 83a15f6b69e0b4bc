-- Shared variables of array and record types, as older RAM models and
-- test benches declare them (relaxed analysis): in a package, in
-- architectures and in each instance of an entity, read and written by
-- processes, impure functions, procedures and at elaboration.
package store_pkg is
  type rec_t is record
    count : natural;
    name : string(1 to 4);
    flags : bit_vector(0 to 2);
  end record;
  type int_array is array (natural range <>) of integer;
  shared variable log : int_array(1 to 5) := (others => -1);
  shared variable info : rec_t := (0, "none", "000");
end package;

entity cell is
  generic (K : integer);
  port (q : out integer);
end entity;
architecture a of cell is
  type arr is array (0 to 2) of integer;
  shared variable v : arr := (K, K + 1, K + 2);
  impure function sum return integer is
  begin
    return v(0) + v(1) + v(2);
  end function;
  constant initial_sum : integer := sum;
begin
  process
  begin
    v(1) := v(1) * 10;
    q <= sum;
    report "initial " & integer'image(initial_sum);
    wait;
  end process;
end architecture;

use work.store_pkg.all;
entity tb is
end entity;

architecture a of tb is
  type matrix_t is array (0 to 1, 0 to 2) of integer;
  shared variable table : int_array(0 to 3);
  shared variable m : matrix_t := ((1, 2, 3), (4, 5, 6));
  shared variable text : string(1 to 5) := "hello";
  impure function total return integer is
    variable t : integer := 0;
  begin
    for i in table'range loop
      t := t + table(i);
    end loop;
    return t;
  end function;
  procedure bump(variable v : inout int_array; k : integer) is
  begin
    for i in v'range loop
      v(i) := v(i) + k;
    end loop;
  end procedure;
  signal go : bit := '0';
  signal q1, q2 : integer;
begin
  c1 : entity work.cell generic map (1) port map (q1);
  c2 : entity work.cell generic map (100) port map (q2);
  writer : process
  begin
    for i in table'range loop
      table(i) := i * 10;
    end loop;
    log(1) := 7;
    info.count := info.count + 1;
    info.name := "busy";
    info.flags(1) := '1';
    m(1, 2) := 60;
    text(1) := 'j';
    go <= '1';
    wait;
  end process;

  reader : process
  begin
    wait until go = '1';
    report "table " & integer'image(table(0)) & " " & integer'image(table(3)) & " total " & integer'image(total);
    report "length " & integer'image(table'length) & " log " & integer'image(log(1)) & integer'image(log(5));
    report "info " & integer'image(info.count) & " " & info.name & " " & to_string(info.flags);
    report "m " & integer'image(m(0, 0)) & " " & integer'image(m(1, 2)) & " " & text;
    bump(table, 1);
    report "after bump " & integer'image(table(0)) & " " & integer'image(table(3));
    table := (5, 6, 7, 8);
    report "whole " & integer'image(total);
    assert table = (5, 6, 7, 8);
    log := (others => 0);
    report "log " & integer'image(log(3));
    wait for 1 ns;
    report "cells " & integer'image(q1) & " " & integer'image(q2);
    wait;
  end process;
end architecture;
