-- A TMDS (DVI) channel encoder with transition minimisation and running
-- disparity, its decoder, and control-period tokens; the bench sends a
-- ramp and random bytes and checks the round trip and the DC balance.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tmds_pkg is
  function ones(v : std_logic_vector) return natural;
  type token_array is array (0 to 3) of std_logic_vector(9 downto 0);
  constant CTRL_TOKENS : token_array := ("1101010100", "0010101011", "0101010100", "1010101011");
end package;

package body tmds_pkg is
  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tmds_pkg.all;

entity tmds_encoder is
  port (
    clk : in std_logic;
    de : in std_logic;
    data : in std_logic_vector(7 downto 0);
    ctrl : in std_logic_vector(1 downto 0);
    symbol : out std_logic_vector(9 downto 0);
    disparity : out integer);
end entity;

architecture rtl of tmds_encoder is
  signal cnt : integer range -16 to 16 := 0;
begin
  disparity <= cnt;
  process (clk)
    variable q_m : std_logic_vector(8 downto 0);
    variable n1, n1q, n0q : natural;
  begin
    if rising_edge(clk) then
      if de = '0' then
        symbol <= CTRL_TOKENS(to_integer(unsigned(ctrl)));
        cnt <= 0;
      else
        n1 := ones(data);
        q_m(0) := data(0);
        if n1 > 4 or (n1 = 4 and data(0) = '0') then
          for i in 1 to 7 loop
            q_m(i) := q_m(i - 1) xnor data(i);
          end loop;
          q_m(8) := '0';
        else
          for i in 1 to 7 loop
            q_m(i) := q_m(i - 1) xor data(i);
          end loop;
          q_m(8) := '1';
        end if;
        n1q := ones(q_m(7 downto 0));
        n0q := 8 - n1q;
        if cnt = 0 or n1q = n0q then
          symbol(9) <= not q_m(8);
          symbol(8) <= q_m(8);
          symbol(7 downto 0) <= q_m(7 downto 0) when q_m(8) = '1' else not q_m(7 downto 0);
          if q_m(8) = '0' then
            cnt <= cnt + n0q - n1q;
          else
            cnt <= cnt + n1q - n0q;
          end if;
        elsif (cnt > 0 and n1q > n0q) or (cnt < 0 and n0q > n1q) then
          symbol <= '1' & q_m(8) & not q_m(7 downto 0);
          cnt <= cnt + 2 * boolean'pos(q_m(8) = '1') + n0q - n1q;
        else
          symbol <= '0' & q_m(8) & q_m(7 downto 0);
          cnt <= cnt - 2 * boolean'pos(q_m(8) = '0') + n1q - n0q;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tmds_pkg.all;

entity tmds_decoder is
  port (
    clk : in std_logic;
    symbol : in std_logic_vector(9 downto 0);
    de : out std_logic;
    data : out std_logic_vector(7 downto 0);
    ctrl : out std_logic_vector(1 downto 0));
end entity;

architecture rtl of tmds_decoder is
begin
  process (clk)
    variable d : std_logic_vector(7 downto 0);
    variable control : boolean;
  begin
    if rising_edge(clk) then
      control := false;
      for k in CTRL_TOKENS'range loop
        if symbol = CTRL_TOKENS(k) then
          control := true;
          ctrl <= std_logic_vector(to_unsigned(k, 2));
        end if;
      end loop;
      if control then
        de <= '0';
      else
        de <= '1';
        d := symbol(7 downto 0) when symbol(9) = '0' else not symbol(7 downto 0);
        data(0) <= d(0);
        for i in 1 to 7 loop
          data(i) <= d(i) xor d(i - 1) xor not symbol(8);
        end loop;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.uniform;
use work.tmds_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal de, de_out : std_logic := '0';
  signal data, data_out : std_logic_vector(7 downto 0) := (others => '0');
  signal ctrl, ctrl_out : std_logic_vector(1 downto 0) := "00";
  signal symbol : std_logic_vector(9 downto 0);
  signal disparity : integer;
  signal running : boolean := true;
begin
  clk <= not clk after 2 ns when running;
  enc : entity work.tmds_encoder port map (clk, de, data, ctrl, symbol, disparity);
  dec : entity work.tmds_decoder port map (clk, symbol, de_out, data_out, ctrl_out);

  process
    variable s1, s2 : positive := 99;
    variable r : real;
    type byte_array is array (0 to 299) of std_logic_vector(7 downto 0);
    variable sent : byte_array;
    variable errors, worst, ones_total, bits_total : natural := 0;
  begin
    for i in 0 to 3 loop
      wait until falling_edge(clk);
      ctrl <= std_logic_vector(to_unsigned(i, 2));
    end loop;
    for i in 0 to 299 loop
      wait until falling_edge(clk);
      de <= '1';
      if i < 100 then
        sent(i) := std_logic_vector(to_unsigned(i * 5 mod 256, 8));
      else
        uniform(s1, s2, r);
        sent(i) := std_logic_vector(to_unsigned(integer(r * 255.0), 8));
      end if;
      data <= sent(i);
      -- the decoder shows the byte of two edges back
      if i >= 2 then
        if data_out /= sent(i - 2) or de_out /= '1' then
          errors := errors + 1;
        end if;
      end if;
      if i >= 1 then
        ones_total := ones_total + ones(symbol);
        bits_total := bits_total + 10;
        if abs disparity > worst then
          worst := abs disparity;
        end if;
      end if;
    end loop;
    wait until falling_edge(clk);
    de <= '0';
    ctrl <= "10";
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    report "tmds: " & integer'image(errors) & " errors over 298 bytes, worst disparity "
      & integer'image(worst) & ", ones " & integer'image(ones_total) & "/"
      & integer'image(bits_total) & ", control " & to_string(ctrl_out) & " de " & std_logic'image(de_out);
    running <= false;
    wait;
  end process;
end architecture;
