-- Checksum engines parameterised by generic subprograms and a generic package in the entity: one
-- entity computes a running reduction given the step function; a second takes an instance of a
-- generic CRC package as a generic. if-generate with elsif/else and case-generate pick the
-- registered or combinational output per instance.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc_generic is
  generic (WIDTH : positive; POLY : std_logic_vector);
  subtype crc_t is std_logic_vector(WIDTH - 1 downto 0);
  function next_crc(crc : crc_t; data : std_logic_vector(7 downto 0)) return crc_t;
  constant INIT : crc_t := (others => '1');
end package crc_generic;

package body crc_generic is
  function next_crc(crc : crc_t; data : std_logic_vector(7 downto 0)) return crc_t is
    variable c : crc_t := crc;
    variable fb : std_logic;
  begin
    for i in 7 downto 0 loop
      fb := c(WIDTH - 1) xor data(i);
      c := c(WIDTH - 2 downto 0) & '0';
      if fb = '1' then
        c := c xor POLY;
      end if;
    end loop;
    return c;
  end function;
end package body crc_generic;

library ieee;
use ieee.std_logic_1164.all;
package crc8 is new work.crc_generic generic map (WIDTH => 8, POLY => x"07");
library ieee;
use ieee.std_logic_1164.all;
package crc16 is new work.crc_generic generic map (WIDTH => 16, POLY => x"1021");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reducer is
  generic (
    type acc_t;
    INIT : acc_t;
    function step(acc : acc_t; b : std_logic_vector(7 downto 0)) return acc_t;
    function image(acc : acc_t) return string;
    NAME : string
  );
  port (clk, clear, valid : in std_logic; data : in std_logic_vector(7 downto 0); result : out acc_t);
end entity reducer;

architecture rtl of reducer is
  signal acc : acc_t := INIT;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        acc <= INIT;
      elsif valid = '1' then
        acc <= step(acc, data);
      end if;
    end if;
  end process;
  result <= acc;

  process (clear)
  begin
    if falling_edge(clear) then
      report NAME & " starts from " & image(INIT);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity crc_unit is
  generic (
    package crc is new work.crc_generic generic map (<>);
    STYLE : string := "registered"
  );
  port (clk, clear, valid : in std_logic; data : in std_logic_vector(7 downto 0);
        crc_out : out std_logic_vector);
end entity crc_unit;

architecture rtl of crc_unit is
  use crc.all;
  signal reg : crc_t := INIT;
  signal comb : crc_t;
begin
  comb <= next_crc(reg, data);
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        reg <= INIT;
      elsif valid = '1' then
        reg <= comb;
      end if;
    end if;
  end process;

  out_sel : if STYLE = "registered" generate
    crc_out <= reg;
  elsif STYLE = "lookahead" generate
    crc_out <= comb when valid = '1' else reg;
  else generate
    crc_out <= not reg;
  end generate out_sel;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  function add_mod(acc : natural; b : std_logic_vector(7 downto 0)) return natural is
  begin
    return (acc + to_integer(unsigned(b))) mod 256;
  end function;
  function xor_step(acc : std_logic_vector(7 downto 0); b : std_logic_vector(7 downto 0)) return std_logic_vector is
  begin
    return acc xor b;
  end function;
  function nat_image(n : natural) return string is
  begin
    return integer'image(n);
  end function;
  function hex_image(v : std_logic_vector(7 downto 0)) return string is
  begin
    return "0x" & to_hstring(v);
  end function;

  constant MESSAGE : string := "123456789";
  signal clk, clear, valid : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal sum : natural;
  signal parity : std_logic_vector(7 downto 0);
  signal c8, c8_next : std_logic_vector(7 downto 0);
  signal c16, c16_inv : std_logic_vector(15 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  sum_u : entity work.reducer
    generic map (acc_t => natural, INIT => 0, step => add_mod, image => nat_image, NAME => "sum")
    port map (clk, clear, valid, data, sum);
  xor_u : entity work.reducer
    generic map (acc_t => std_logic_vector(7 downto 0), INIT => x"A5", step => xor_step, image => hex_image,
                 NAME => "xor")
    port map (clk => clk, clear => clear, valid => valid, data => data, result => parity);
  crc8_u : entity work.crc_unit generic map (crc => work.crc8) port map (clk, clear, valid, data, c8);
  crc8_la : entity work.crc_unit generic map (crc => work.crc8, STYLE => "lookahead")
    port map (clk, clear, valid, data, c8_next);
  crc16_u : entity work.crc_unit generic map (crc => work.crc16) port map (clk, clear, valid, data, c16);
  crc16_n : entity work.crc_unit generic map (crc => work.crc16, STYLE => "inverted")
    port map (clk, clear, valid, data, c16_inv);

  lanes : for k in 0 to 2 generate
    kind : case k generate
      when 0 =>
        report_sum : process (sum)
        begin
          if sum > 200 then
            report "lane " & integer'image(k) & ": sum passed 200 at " & time'image(now);
          end if;
        end process;
      when others =>
        null_lane : block
        begin
        end block;
    end generate kind;
  end generate lanes;

  process
  begin
    clear <= '1';
    wait until falling_edge(clk);
    clear <= '0';
    for i in MESSAGE'range loop
      data <= std_logic_vector(to_unsigned(character'pos(MESSAGE(i)), 8));
      valid <= '1';
      wait until falling_edge(clk);
      if i = 4 then
        report "after 4 bytes: crc8 " & to_hstring(c8) & " lookahead " & to_hstring(c8_next);
      end if;
    end loop;
    valid <= '0';
    wait until falling_edge(clk);
    report "sum " & integer'image(sum) & " xor " & to_hstring(parity) & " crc8 " & to_hstring(c8)
      & " crc16 " & to_hstring(c16) & " inverted " & to_hstring(c16_inv);
    assert c16 = x"29B1" report "CRC-16/CCITT-FALSE of 123456789 is 29B1" severity error;
    assert c8 = x"FB" report "CRC-8 with init FF of 123456789 is FB" severity error;
    running <= false;
    wait;
  end process;
end architecture bench;
