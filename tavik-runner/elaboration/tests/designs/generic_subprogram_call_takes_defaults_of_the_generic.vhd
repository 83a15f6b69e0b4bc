-- A call of a generic subprogram that leaves out parameters takes the defaults that the generic declares,
-- also when its actual declares other defaults or none.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fmt_pkg is
  generic (
    type t;
    function to_str(x : t; digits : natural := 4) return string;
    procedure emit(msg : string; level : severity_level := warning)
  );
  procedure show(prefix : string; x : t);
  procedure show_wide(prefix : string; x : t);
end package;

package body fmt_pkg is
  procedure show(prefix : string; x : t) is
  begin
    emit(prefix & to_str(x));
  end procedure;
  procedure show_wide(prefix : string; x : t) is
  begin
    emit(prefix & to_str(digits => 8, x => x), level => note);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sampler is
  generic (
    type sample_t;
    function scaled(x : sample_t; factor : integer := 3) return sample_t;
    function image(x : sample_t) return string
  );
  port (clk : in std_logic; d : in sample_t; q : out sample_t);
end entity;

architecture rtl of sampler is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= scaled(d);
      report "sampled " & image(d) & " -> " & image(scaled(d));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  -- no defaults of its own
  function hex_digits(v : unsigned; n : natural) return string is
    constant s : string := to_hstring(resize(v, 4 * n));
  begin
    return s;
  end function;
  -- a default other than the generic's
  function dec_digits(v : integer; n : natural := 1) return string is
    variable s : string(1 to n) := (others => '0');
    variable x : natural := abs v;
  begin
    for i in n downto 1 loop
      s(i) := character'val(character'pos('0') + x mod 10);
      x := x / 10;
    end loop;
    return s;
  end function;
  procedure say(msg : string; level : severity_level := failure) is
  begin
    report msg severity level;
  end procedure;
  function times(x : integer; factor : integer := 10) return integer is
  begin
    return x * factor;
  end function;
  function times(x : unsigned; factor : integer) return unsigned is
  begin
    return resize(x * to_unsigned(factor, 4), x'length);
  end function;
  function img(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function img(x : unsigned) return string is
  begin
    return to_hstring(x);
  end function;

  package ufmt is new work.fmt_pkg generic map (t => unsigned, to_str => hex_digits, emit => say);
  package ifmt is new work.fmt_pkg generic map (t => integer, to_str => dec_digits, emit => say);

  signal clk : std_logic := '0';
  signal di, qi : integer := 0;
  signal du, qu : unsigned(7 downto 0) := x"00";
begin
  s_int : entity work.sampler generic map (sample_t => integer, scaled => times, image => img)
    port map (clk, di, qi);
  s_uns : entity work.sampler generic map (sample_t => unsigned, scaled => times, image => img)
    port map (clk, du, qu);

  process
  begin
    ufmt.show("u: ", x"A5");
    ufmt.show_wide("u wide: ", x"A5");
    ifmt.show("i: ", 42);
    ifmt.show_wide("i wide: ", 1234);
    di <= 7;
    du <= x"15";
    clk <= '1';
    wait for 1 ns;
    report "qi=" & integer'image(qi) & " qu=" & to_hstring(qu);
    assert qi = 21 report "integer sample not scaled by the generic's default" severity failure;
    wait;
  end process;
end architecture;
