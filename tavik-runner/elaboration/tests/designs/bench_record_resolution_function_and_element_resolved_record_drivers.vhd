-- A record resolved as a whole by its own function and a record of resolved fields, each driven by two processes field by field.
library ieee;
use ieee.std_logic_1164.all;
package rr_pkg is
  type ctl_t is record
    valid : std_logic;
    ready : std_logic;
    data  : std_logic_vector(3 downto 0);
  end record;
  type ctl_vec is array (natural range <>) of ctl_t;
  function resolve_ctl(v : ctl_vec) return ctl_t;
  subtype ctl_r is resolve_ctl ctl_t;
  -- element-resolved record: each field resolved std_logic
  type ctl2_t is record
    valid : std_logic;
    data  : std_logic_vector(3 downto 0);
  end record;
end package;
package body rr_pkg is
  function resolve_ctl(v : ctl_vec) return ctl_t is
    variable r : ctl_t := (valid => 'Z', ready => 'Z', data => (others => 'Z'));
  begin
    for i in v'range loop
      r.valid := resolved((r.valid, v(i).valid));
      r.ready := resolved((r.ready, v(i).ready));
      for j in r.data'range loop
        r.data(j) := resolved((r.data(j), v(i).data(j)));
      end loop;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.rr_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal c : ctl_r := (valid => 'Z', ready => 'Z', data => "ZZZZ");
  signal c2 : ctl2_t;
  signal phase : natural := 0;
begin
  src : process
  begin
    c <= (valid => '0', ready => 'Z', data => "ZZZZ");
    c2 <= (valid => '0', data => "ZZZZ");
    wait for 10 ns;
    c.valid <= '1';
    c.data <= "1010";
    c2 <= (valid => '1', data => "10ZZ");
    wait until c.ready = '1' for 50 ns;
    report "src saw ready at " & time'image(now) & " data " & to_string(c.data) & " c2 " & to_string(c2.data);
    c.valid <= '0';
    c.data <= "ZZZZ";
    wait for 10 ns;
    c.data <= "1111";
    wait;
  end process;
  sink : process
  begin
    c <= (valid => 'Z', ready => '0', data => "ZZZZ");
    c2.data(1 downto 0) <= "01";
    wait until c.valid = '1';
    report "sink saw valid data " & to_string(c.data) & " at " & time'image(now);
    wait for 5 ns;
    c.ready <= '1';
    wait for 1 ns;
    c.ready <= '0';
    wait for 20 ns;
    c.data <= "0000";
    wait for 1 ns;
    report "conflict data " & to_string(c.data) & " valid " & std_logic'image(c.valid) & " ready " & std_logic'image(c.ready);
    report "c2 " & std_logic'image(c2.valid) & " " & to_string(c2.data);
    wait;
  end process;
  mon : process (c)
  begin
    report "mon " & std_logic'image(c.valid) & std_logic'image(c.ready) & " " & to_string(c.data);
  end process;
end architecture;
