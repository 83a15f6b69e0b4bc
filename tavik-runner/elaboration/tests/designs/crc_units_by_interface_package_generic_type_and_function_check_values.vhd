library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc_generic_pkg is
  generic (
    WIDTH : positive;
    POLY : std_logic_vector;
    INIT : std_logic_vector;
    XOROUT : std_logic_vector;
    REFIN, REFOUT : boolean);
  subtype crc_t is std_logic_vector(WIDTH - 1 downto 0);
  function crc_init return crc_t;
  function crc_update(c : crc_t; b : std_logic_vector(7 downto 0)) return crc_t;
  function crc_final(c : crc_t) return crc_t;
  function crc_of(s : string) return crc_t;
end package;

package body crc_generic_pkg is
  function rev(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function crc_init return crc_t is
  begin
    return INIT;
  end function;

  function crc_update(c : crc_t; b : std_logic_vector(7 downto 0)) return crc_t is
    variable r : crc_t := c;
    variable d : std_logic_vector(7 downto 0) := b;
  begin
    if REFIN then
      d := rev(b);
    end if;
    for i in 7 downto 0 loop
      if (r(WIDTH - 1) xor d(i)) = '1' then
        r := (r(WIDTH - 2 downto 0) & '0') xor POLY;
      else
        r := r(WIDTH - 2 downto 0) & '0';
      end if;
    end loop;
    return r;
  end function;

  function crc_final(c : crc_t) return crc_t is
    variable r : crc_t := c;
  begin
    if REFOUT then
      r := rev(r);
    end if;
    return r xor XOROUT;
  end function;

  function crc_of(s : string) return crc_t is
    variable c : crc_t := crc_init;
  begin
    for i in s'range loop
      c := crc_update(c, std_logic_vector(to_unsigned(character'pos(s(i)), 8)));
    end loop;
    return crc_final(c);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package crc32 is new work.crc_generic_pkg
  generic map (WIDTH => 32, POLY => x"04C11DB7", INIT => x"FFFFFFFF", XOROUT => x"FFFFFFFF",
               REFIN => true, REFOUT => true);
library ieee;
use ieee.std_logic_1164.all;
package crc16_arc is new work.crc_generic_pkg
  generic map (16, x"8005", x"0000", x"0000", true, true);
library ieee;
use ieee.std_logic_1164.all;
package crc16_xmodem is new work.crc_generic_pkg
  generic map (WIDTH => 16, POLY => x"1021", INIT => x"0000", XOROUT => x"0000", REFIN => false, REFOUT => false);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc_unit is
  generic (package P is new work.crc_generic_pkg generic map (<>); type byte_t; function to_slv(b : byte_t) return std_logic_vector);
  port (clk, rst, valid : in std_logic; data : in byte_t; crc : out std_logic_vector);
end entity;

architecture rtl of crc_unit is
  signal state : P.crc_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= P.crc_init;
      elsif valid = '1' then
        state <= P.crc_update(state, to_slv(data));
      end if;
    end if;
  end process;
  crc <= P.crc_final(state);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst, valid : std_logic := '0';
  signal ch : character := NUL;
  signal crc32_out : std_logic_vector(31 downto 0);
  signal crc16_out : std_logic_vector(15 downto 0);
  signal xm_out : std_logic_vector(15 downto 0);
  signal running : boolean := true;
  function char_bits(c : character) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(character'pos(c), 8));
  end function;
begin
  clk <= not clk after 5 ns when running;
  u32 : entity work.crc_unit generic map (P => work.crc32, byte_t => character, to_slv => char_bits)
    port map (clk, rst, valid, ch, crc32_out);
  u16 : entity work.crc_unit generic map (P => work.crc16_arc, byte_t => character, to_slv => char_bits)
    port map (clk, rst, valid, ch, crc16_out);
  uxm : entity work.crc_unit generic map (P => work.crc16_xmodem, byte_t => character, to_slv => char_bits)
    port map (clk => clk, rst => rst, valid => valid, data => ch, crc => xm_out);

  process
    constant MSG : string := "123456789";
    variable l : line;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in MSG'range loop
      ch <= MSG(i);
      valid <= '1';
      wait until rising_edge(clk);
    end loop;
    valid <= '0';
    wait until falling_edge(clk);
    write(l, string'("crc32=") & to_hstring(crc32_out) & " arc=" & to_hstring(crc16_out) & " xmodem=" & to_hstring(xm_out));
    writeline(output, l);
    assert crc32_out = x"CBF43926" and crc16_out = x"BB3D" and xm_out = x"31C3" report "check values differ" severity error;
    running <= false;
    wait;
  end process;
end architecture;
