-- Generic widths through one shared architecture (TO_UNSIGNED, TO_SIGNED and RESIZE to sizes from W, "+",
-- "-" and relations on the results), and a function whose size is a parameter, at sizes 0 to 65.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package widths is
  function umax(w : natural) return integer;
  function smin(w : positive) return integer;
  function smax(w : positive) return integer;
  function fit(x : unsigned; n : natural) return unsigned;
  function fit(x : signed; n : natural) return signed;
  function hex(x : unsigned) return string;
  function hex(x : signed) return string;
end package;
package body widths is
  function umax(w : natural) return integer is
  begin
    if w >= 31 then return integer'high; end if;
    return 2**w - 1;
  end function;
  function smin(w : positive) return integer is
  begin
    if w >= 32 then return integer'low; end if;
    return -2**(w-1);
  end function;
  function smax(w : positive) return integer is
  begin
    if w >= 32 then return integer'high; end if;
    return 2**(w-1) - 1;
  end function;
  function fit(x : unsigned; n : natural) return unsigned is
  begin
    return resize(x, n);
  end function;
  function fit(x : signed; n : natural) return signed is
  begin
    return resize(x, n);
  end function;
  -- The hexadecimal digits, or the length of a null vector.
  function hex(x : unsigned) return string is
  begin
    if x'length = 0 then return "null"; end if;
    return to_hstring(x);
  end function;
  function hex(x : signed) return string is
  begin
    if x'length = 0 then return "null"; end if;
    return to_hstring(x);
  end function;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.widths.all;
entity sized is
  generic (W : positive);
  port (clk : in std_logic; k : in natural);
end entity;
architecture rtl of sized is
begin
  process (clk)
    variable uval, sval : integer;
    variable u : unsigned(W-1 downto 0);
    variable s : signed(W-1 downto 0);
    variable r8 : unsigned(7 downto 0);
    variable rw : signed(W+2 downto 0);
    variable rs5 : signed(4 downto 0);
    variable sum : unsigned(W-1 downto 0);
    variable diff : signed(W-1 downto 0);
    variable sig : unsigned(63 downto 0) := (others => '0');
  begin
    if rising_edge(clk) then
      case k mod 4 is
        when 0 => uval := 0; sval := smin(W);
        when 1 => uval := umax(W); sval := smax(W);
        when 2 => uval := umax(W) / 3; sval := -1;
        when others => uval := k; sval := -k;
      end case;
      if W > 6 or k mod 4 /= 3 then  -- k would not fit: the truncation warnings are tested below
        u := to_unsigned(uval, W);
        s := to_signed(sval, W);
      end if;
      r8 := resize(u, 8);
      rw := resize(s, W + 3);
      rs5 := resize(s, 5);
      sum := u + resize(r8, W);
      diff := s - to_signed(1, W);
      sig := (sig(62 downto 0) & sig(63)) xor resize(unsigned(rw), 64) xor resize(sum, 64);
      if k < 4 or k mod 16 = 15 then
        report "W=" & integer'image(W) & " k=" & integer'image(k) & " u=" & to_hstring(u) & " s=" &
               to_hstring(s) & " r8=" & to_hstring(r8) & " rw=" & to_hstring(rw) & " rs5=" & to_hstring(rs5) &
               " sum=" & to_hstring(sum) & " diff=" & to_hstring(diff) & " lt=" & boolean'image(u < r8) &
               " ge=" & boolean'image(s >= resize(rs5, W)) & " eq=" & boolean'image(sum = r8 + u) &
               " sig=" & to_hstring(sig);
      end if;
    end if;
  end process;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.widths.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal k : natural := 0;
  type sizes_t is array (natural range <>) of natural;
  constant SIZES : sizes_t := (0, 1, 7, 8, 31, 32, 33, 63, 64, 65);
begin
  g : for j in 1 to 9 generate
    u : entity work.sized generic map (W => SIZES(j)) port map (clk, k);
  end generate;
  process
    constant x : unsigned(39 downto 0) := x"C3A5F0960F";
    constant y : signed(39 downto 0) := x"83A5F0960F";
    variable one : unsigned(0 downto 0) := "1";
  begin
    for i in 0 to 47 loop
      k <= i;
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    end loop;
    for j in SIZES'range loop
      report "n=" & integer'image(SIZES(j)) & " fit(x)=" & hex(fit(x, SIZES(j))) & " fit(y)=" &
             hex(fit(y, SIZES(j))) & " tu=" & hex(to_unsigned(5, SIZES(j))) & " ts=" &
             hex(to_signed(-5, SIZES(j))) & " add=" & hex(fit(x, SIZES(j)) + one) & " sub=" &
             hex(fit(y, SIZES(j)) - 1) & " gt=" & boolean'image(fit(x, SIZES(j)) > one) & " int=" &
             integer'image(to_integer(fit(x, minimum(SIZES(j), 31)))) & " " &
             integer'image(to_integer(fit(y, minimum(SIZES(j), 32))));
    end loop;
    -- A value that does not fit its size warns and is truncated.
    report "trunc u=" & to_hstring(to_unsigned(300, SIZES(3))) & " s=" & to_hstring(to_signed(-300, SIZES(3)));
    report "meta " & to_hstring(fit(unsigned'("1X0"), SIZES(3))) & " " & boolean'image(fit(unsigned'("1X0"), 3) < one);
    wait;
  end process;
end architecture;
