-- Reads of composite parts of composite signals: elements, slices and fields
-- chosen at run time, in processes, functions and concurrent statements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type word_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type entry_t is record
    tag : unsigned(3 downto 0);
    data : word_array(0 to 1);
    valid : boolean;
  end record;
  type table_t is array (0 to 3) of entry_t;

  signal mem : word_array(0 to 15) := (others => x"00");
  signal table : table_t;
  signal line_sig : std_logic_vector(31 downto 0) := x"DEADBEEF";
  signal pick : natural range 0 to 15 := 0;
  signal picked : std_logic_vector(7 downto 0);
  signal top_half : std_logic_vector(15 downto 0);

  function checksum(w : word_array) return natural is
    variable sum : natural := 0;
  begin
    for i in w'range loop
      sum := sum + to_integer(unsigned(w(i)));
    end loop;
    return sum;
  end function;
begin
  picked <= mem(pick);
  top_half <= line_sig(31 downto 16);

  process
    variable k : natural;
    variable w : std_logic_vector(7 downto 0);
    variable e : entry_t;
    variable pair : word_array(0 to 1);
  begin
    for i in 0 to 15 loop
      mem(i) <= std_logic_vector(to_unsigned(i * 17, 8));
    end loop;
    for i in table'range loop
      table(i) <= (tag => to_unsigned(i + 8, 4), data => (x"A0", std_logic_vector(to_unsigned(i, 8))),
                   valid => i mod 2 = 0);
    end loop;
    wait for 1 ns;
    for i in 0 to 15 loop
      pick <= i;
      wait for 1 ns;
      assert picked = mem(i) report "picked " & to_hstring(picked) severity error;
    end loop;
    k := 3;
    w := mem(k);
    report "mem(3) = " & to_hstring(w) & ", mem(k + 1) = " & to_hstring(mem(k + 1));
    report "slice sum = " & integer'image(checksum(mem(k to k + 3)))
      & ", whole sum = " & integer'image(checksum(mem));
    for i in table'range loop
      e := table(i);
      report "entry " & integer'image(i) & ": tag " & to_hstring(table(i).tag)
        & " data(1) " & to_hstring(table(i).data(1)) & " e " & to_hstring(e.data(1)) & " sum " & integer'image(checksum(table(i).data))
        & " valid " & boolean'image(e.valid);
    end loop;
    k := 8;
    report "line byte: " & to_hstring(line_sig(k + 7 downto k)) & ", top half " & to_hstring(top_half);
    mem(5) <= x"FF";
    wait for 1 ns;
    pair := mem(5 to 6)'last_value;
    report "mem(5) now " & to_hstring(mem(5)) & ", last value " & to_hstring(mem(5)'last_value)
      & ", mem(5 to 6)'last_value " & to_hstring(pair(0)) & " " & to_hstring(pair(1));
    line_sig(k + 7 downto k) <= mem(k - 3);
    wait for 1 ns;
    report "line now " & to_hstring(line_sig);
    wait;
  end process;
end architecture;
