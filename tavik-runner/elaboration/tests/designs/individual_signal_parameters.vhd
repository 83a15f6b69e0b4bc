-- Signal parameters associated in parts: record fields and slices of in, out and inout signal formals,
-- each part a signal of its own, in processes and in a concurrent call.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type bus_t is record
    valid : std_logic;
    data : std_logic_vector(7 downto 0);
  end record;
  signal v : std_logic := '0';
  signal d : std_logic_vector(7 downto 0) := x"00";
  signal hi, lo : std_logic_vector(3 downto 0) := x"0";
  signal b2 : std_logic_vector(1 downto 0) := "01";
  procedure send(signal b : out bus_t; value : std_logic_vector(7 downto 0)) is
  begin
    b.valid <= '1';
    b.data <= value;
    wait for 1 ns;
    b.valid <= '0';
  end procedure;
  procedure watch(signal b : in bus_t; tag : string) is
  begin
    report tag & " valid=" & to_string(b.valid) & " data=" & to_hstring(b.data);
  end procedure;
  procedure pulse(signal x : inout std_logic_vector(1 downto 0)) is
  begin
    x <= '1' & x(1);
  end procedure;
  procedure wait_valid(signal b : in bus_t) is
  begin
    wait until b.valid = '1';
    report "valid seen, data=" & to_hstring(b.data);
  end procedure;
begin
  watch(b.valid => v, b.data => d, tag => "concurrent");

  process
  begin
    wait_valid(b.valid => v, b.data => d);
    wait_valid(b.data => d, b.valid => v);
    wait;
  end process;

  process
  begin
    send(b.valid => v, b.data => d, value => x"5A");
    watch(b.valid => v, b.data => d, tag => "after send");
    send(b.valid => v, b.data(7 downto 4) => hi, b.data(3 downto 0) => lo, value => x"C3");
    watch(b.valid => v, b.data(7 downto 4) => hi, b.data(3 downto 0) => lo, tag => "split");
    pulse(x(1) => b2(0), x(0) => b2(1));
    wait for 0 ns;
    report "b2=" & to_string(b2);
    wait;
  end process;
end architecture;
