-- Byte-wide CRC-32 engine with its 256-entry table built by a pure
-- function at elaboration; the bench checks the standard check value of
-- "123456789" and compares against a bitwise reference procedure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc32_pkg is
  type crc_table_t is array (0 to 255) of unsigned(31 downto 0);
  constant POLY : unsigned(31 downto 0) := x"EDB88320";
  function make_table return crc_table_t;
  constant CRC_TABLE : crc_table_t;
  function crc_bitwise (crc : unsigned(31 downto 0); b : unsigned(7 downto 0)) return unsigned;
end package;

package body crc32_pkg is
  function make_table return crc_table_t is
    variable t : crc_table_t;
    variable c : unsigned(31 downto 0);
  begin
    for n in 0 to 255 loop
      c := to_unsigned(n, 32);
      for k in 1 to 8 loop
        if c(0) = '1' then
          c := POLY xor shift_right(c, 1);
        else
          c := shift_right(c, 1);
        end if;
      end loop;
      t(n) := c;
    end loop;
    return t;
  end function;

  constant CRC_TABLE : crc_table_t := make_table;

  function crc_bitwise (crc : unsigned(31 downto 0); b : unsigned(7 downto 0)) return unsigned is
    variable c : unsigned(31 downto 0) := crc xor resize(b, 32);
  begin
    for k in 0 to 7 loop
      if c(0) = '1' then
        c := shift_right(c, 1) xor POLY;
      else
        c := shift_right(c, 1);
      end if;
    end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc32_pkg.all;

entity crc32_byte is
  port (
    clk, init, en : in std_logic;
    data : in std_logic_vector(7 downto 0);
    crc  : out std_logic_vector(31 downto 0)
  );
end entity;

architecture rtl of crc32_byte is
  signal state : unsigned(31 downto 0) := (others => '1');
begin
  process (clk)
    variable idx : natural range 0 to 255;
  begin
    if rising_edge(clk) then
      if init = '1' then
        state <= (others => '1');
      elsif en = '1' then
        idx := to_integer(state(7 downto 0) xor unsigned(data));
        state <= CRC_TABLE(idx) xor shift_right(state, 8);
      end if;
    end if;
  end process;
  crc <= std_logic_vector(not state);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc32_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, init, en : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal crc : std_logic_vector(31 downto 0);
  constant MSG : string := "123456789";
begin
  dut : entity work.crc32_byte port map (clk, init, en, data, crc);
  clk <= not clk after 4 ns;

  process
    variable ref : unsigned(31 downto 0) := (others => '1');
  begin
    report "table(1) = " & to_hstring(CRC_TABLE(1)) & " table(255) = " & to_hstring(CRC_TABLE(255));
    init <= '1';
    wait until rising_edge(clk);
    init <= '0';
    en <= '1';
    for i in MSG'range loop
      data <= std_logic_vector(to_unsigned(character'pos(MSG(i)), 8));
      ref := crc_bitwise(ref, to_unsigned(character'pos(MSG(i)), 8));
      wait until rising_edge(clk);
    end loop;
    en <= '0';
    wait for 1 ns;
    report "crc32(""" & MSG & """) = " & to_hstring(crc);
    assert crc = x"CBF43926" report "wrong check value" severity error;
    assert unsigned(crc) = not ref report "table and bitwise differ" severity error;
    std.env.finish;
    wait;
  end process;
end architecture;
