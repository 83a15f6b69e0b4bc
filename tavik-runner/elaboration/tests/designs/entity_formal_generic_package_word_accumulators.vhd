library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package word_gp is
  generic (WIDTH : positive; SIGNED_MODE : boolean := false);
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  constant ZERO : word_t := (others => '0');
  function add(a, b : word_t) return word_t;
  function image(w : word_t) return string;
  function less(a, b : word_t) return boolean;
end package;
package body word_gp is
  function add(a, b : word_t) return word_t is
  begin
    if SIGNED_MODE then
      return std_logic_vector(signed(a) + signed(b));
    end if;
    return std_logic_vector(unsigned(a) + unsigned(b));
  end function;
  function image(w : word_t) return string is
  begin
    if SIGNED_MODE then return integer'image(to_integer(signed(w))); end if;
    return integer'image(to_integer(unsigned(w)));
  end function;
  function less(a, b : word_t) return boolean is
  begin
    if SIGNED_MODE then return signed(a) < signed(b); end if;
    return unsigned(a) < unsigned(b);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity accum is
  generic (package w is new work.word_gp generic map (<>); NAME : string := "acc");
  port (clk : in std_logic; din : in w.word_t; sum : out w.word_t; max : out w.word_t);
end entity;
architecture rtl of accum is
  use w.all;
  signal s : word_t := ZERO;
  signal m : word_t := ZERO;
  signal first : boolean := true;
begin
  sum <= s;
  max <= m;
  process (clk)
  begin
    if rising_edge(clk) then
      s <= add(s, din);
      if first or less(m, din) then m <= din; end if;
      first <= false;
      report NAME & " sum " & image(add(s, din)) & " in " & image(din);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package w8u is new work.word_gp generic map (WIDTH => 8);
package w6s is new work.word_gp generic map (WIDTH => 6, SIGNED_MODE => true);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  signal d8, s8, m8 : work.w8u.word_t;
  signal d6, s6, m6 : work.w6s.word_t;
begin
  clk <= not clk after 5 ns when not stop;
  a8 : entity work.accum generic map (w => work.w8u, NAME => "u8") port map (clk, d8, s8, m8);
  a6 : entity work.accum generic map (w => work.w6s, NAME => "s6") port map (clk, d6, s6, m6);
  process
    type iv is array (natural range <>) of integer;
    constant vals : iv := (10, -3, 25, -20, 7);
  begin
    for i in vals'range loop
      d8 <= std_logic_vector(to_unsigned(abs vals(i), 8));
      d6 <= std_logic_vector(to_signed(vals(i), 6));
      wait until rising_edge(clk);
    end loop;
    wait until falling_edge(clk);
    report "final u8 " & work.w8u.image(s8) & " max " & work.w8u.image(m8) & " s6 " & work.w6s.image(s6) & " max " & work.w6s.image(m6);
    stop <= true;
    wait;
  end process;
end architecture;
