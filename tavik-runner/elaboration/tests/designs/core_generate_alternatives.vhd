library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  type int_array_t is array (natural range <>) of integer;
  type impl_t is (IMPL_RIPPLE, IMPL_LOOKAHEAD, IMPL_BEHAV);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity adder is
  generic (W : positive; IMPL : impl_t);
  port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W downto 0));
end entity;

architecture rtl of adder is
begin
  g : if r : IMPL = IMPL_RIPPLE generate
    signal c : std_ulogic_vector(W downto 0);
  begin
    c(0) <= '0';
    bits : for i in 0 to W - 1 generate
      s(i) <= a(i) xor b(i) xor c(i);
      c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
    end generate;
    s(W) <= c(W);
  elsif l : IMPL = IMPL_LOOKAHEAD generate
    signal g_s, p_s : unsigned(W - 1 downto 0);
  begin
    g_s <= a and b;
    p_s <= a xor b;
    process (all)
      variable c : std_ulogic := '0';
    begin
      c := '0';
      for i in 0 to W - 1 loop
        s(i) <= p_s(i) xor c;
        c := g_s(i) or (p_s(i) and c);
      end loop;
      s(W) <= c;
    end process;
  else b_alt : generate
    s <= resize(a, W + 1) + b;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity tb is
  generic (WIDTHS : int_array_t := (3, 5, 8));
end entity;

architecture sim of tb is
  type impl_list_t is array (natural range <>) of impl_t;
  constant impls : impl_list_t(WIDTHS'range) := (IMPL_RIPPLE, IMPL_LOOKAHEAD, IMPL_BEHAV);
begin
  lanes : for k in WIDTHS'range generate
    constant W : positive := WIDTHS(k);
    signal a, b : unsigned(W - 1 downto 0) := (others => '0');
    signal s : unsigned(W downto 0);
  begin
    dut : entity work.adder generic map (W => W, IMPL => impls(k)) port map (a, b, s);
    check : process
      variable bad : natural := 0;
      variable tries : natural := 0;
    begin
      outer : for x in 0 to 2 ** W - 1 loop
        for y in 0 to 2 ** W - 1 loop
          next when (x + y) mod 3 /= 0;
          exit outer when tries = 40;
          a <= to_unsigned(x, W);
          b <= to_unsigned(y, W);
          wait for 1 ns;
          tries := tries + 1;
          if to_integer(s) /= x + y then
            bad := bad + 1;
          end if;
        end loop;
      end loop;
      report "lane " & integer'image(k) & " width " & integer'image(W) & " impl " & impl_t'image(impls(k))
        & " tries " & integer'image(tries) & " bad " & integer'image(bad);
      assert bad = 0 severity error;
      wait;
    end process;
  end generate;
end architecture;
