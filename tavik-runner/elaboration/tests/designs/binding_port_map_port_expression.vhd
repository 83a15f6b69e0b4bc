-- A binding indication's port map reads component ports of modes out, inout and buffer in expressions: each
-- such port is a signal of its own, whose sources are the entity's ports associated with it. Conversions of
-- parts of component ports follow the port in the same delta.
package conv is
  function f (v : bit_vector) return natural;
end package;
package body conv is
  function f (v : bit_vector) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop
      r := r * 2;
      if v(i) = '1' then r := r + 1; end if;
    end loop;
    return r;
  end function;
end package body;

entity e is
  port (a : in bit; b : out bit; c : in bit; d : inout bit; n : in natural; k : in natural;
        w : out bit_vector(3 downto 0); m : in bit_vector(3 downto 0));
end entity;
architecture a of e is
begin
  process (a, c, d) begin
    report "a=" & bit'image(a) & " c=" & bit'image(c) & " d=" & bit'image(d);
  end process;
  process (n, k, m) begin
    report "n=" & integer'image(n) & " k=" & integer'image(k) & " m=" & integer'image(work.conv.f(m));
    if n /= work.conv.f(m(1 downto 0)) then
      report "n lags m" severity error;
    end if;
  end process;
  process begin
    b <= '1';
    wait for 1 ns;
    b <= '0';
    w <= "1000";
    wait for 1 ns;
    b <= '1';
    w <= "0100";
    wait for 1 ns;
    d <= '1';
    wait;
  end process;
end architecture;

use work.conv.all;
entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : out bit; y : inout bit; z : buffer bit; i : in bit_vector(3 downto 0);
          o : out bit_vector(3 downto 0));
  end component;
  for u : comp use entity work.e
    port map (a => not x, b => x, c => y and z, d => y, n => f(i(1 downto 0)), m => i, k => f(o(3 downto 2)),
              w => o);
  signal s, t, r : bit;
  signal v, q : bit_vector(3 downto 0);
begin
  u : comp port map (x => s, y => t, z => r, i => v, o => q);
  process (s, t, q) begin
    report "s=" & bit'image(s) & " t=" & bit'image(t) & " q=" & integer'image(f(q));
  end process;
  process begin
    wait for 1 ns;
    v <= "0110";
    wait for 1 ns;
    v <= "0011";
    wait;
  end process;
end architecture;
