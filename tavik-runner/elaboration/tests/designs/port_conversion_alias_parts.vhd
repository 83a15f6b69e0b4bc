-- Port actuals converted by functions whose signal is named through aliases: of the whole signal, of a
-- slice with an index range of its own, of an element, of a record field; in ports read them in the same
-- delta as the signal changes, out ports drive the aliased parts.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity child is
  port (e : in natural; b : in boolean; r : in integer);
end entity;
architecture a of child is
begin
  process (e, b, r) begin
    report "e=" & integer'image(e) & " b=" & boolean'image(b) & " r=" & integer'image(r);
  end process;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity producer is
  port (n : out natural range 0 to 15; v : out std_logic_vector(3 downto 0));
end entity;
architecture a of producer is
begin
  process begin
    n <= 3; v <= "0101"; wait for 1 ns;
    n <= 12; v <= "1110"; wait;
  end process;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  type rec is record f : std_logic_vector(3 downto 0); g : std_logic; end record;
  signal q : bit_vector(7 downto 0) := x"00";
  signal s : rec := ("0000", '0');
  function val (v : bit_vector) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop r := r * 2; if v(i) = '1' then r := r + 1; end if; end loop;
    return r;
  end function;
  function is_on (x : bit) return boolean is begin return x = '1'; end function;
  function sv (v : std_logic_vector) return integer is begin return to_integer(signed(v)); end function;
  alias qa is q;
  alias qb is qa;
  alias qs : bit_vector(1 to 4) is q(3 downto 0);
  alias qu : bit_vector is q(7 downto 4);
  alias q5 : bit is q(5);
  alias sf is s.f;
  alias sa is s;
  -- driven through conversions of out ports
  signal d : std_logic_vector(7 downto 0) := x"00";
  signal w : unsigned(7 downto 0) := x"00";
  alias da is d;
  alias dlo : std_logic_vector(1 to 4) is d(3 downto 0);
  alias whi : unsigned is w(7 downto 4);
  function to_slv (n : natural) return std_logic_vector is
  begin return std_logic_vector(to_unsigned(n, 4)); end function;
begin
  p1 : entity work.producer port map (to_slv(n) => da(7 downto 4), unsigned(v) => whi);
  p2 : entity work.producer port map (to_slv(n) => dlo, unsigned(v) => w(3 downto 0));
  process (d, w) begin
    report "d=" & to_hstring(d) & " w=" & to_hstring(w);
  end process;
  u1 : entity work.child port map (e => val(qb(6 downto 3)), b => is_on(q5), r => sv(sf(2 downto 0)));
  u2 : entity work.child port map (e => val(qs(2 to 4)), b => is_on(qa(0)), r => sv(sa.f));
  u3 : entity work.child port map (e => val(qu), b => is_on(qs(1)), r => sv(s.f(3 downto 1)));
  process begin
    wait for 1 ns; q <= x"29"; s.f <= "1010";
    wait for 1 ns; q <= x"d6"; s.f <= "0111";
    wait;
  end process;
end architecture;
