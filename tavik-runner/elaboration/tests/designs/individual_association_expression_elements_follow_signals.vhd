-- Elements of in ports associated individually with literals, globally static expressions and
-- expressions of signals: the last follow their signals one delta later, from 'U' at the start.
library ieee; use ieee.std_logic_1164.all;
package p is type rec is record a : std_logic; b : integer; v : std_logic_vector(1 downto 0); end record; end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity e is port (r : in rec; p : in std_logic_vector(2 downto 0)); end;
architecture a of e is begin
  process (r, p) begin report "r.a=" & std_logic'image(r.a) & " r.b=" & integer'image(r.b) & " r.v=" & to_string(r.v) & " p=" & to_string(p); end process;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity tb is end;
architecture s of tb is
  signal x, y : std_logic := '0'; signal n : integer := 1;
  constant K : integer := 10;
begin
  g : for i in 1 to 2 generate
    u : entity work.e port map (r.a => '1', r.b => K * i + 1, r.v(1) => x, r.v(0) => x xor y, p(2) => '0', p(1) => x and y, p(0) => y);
  end generate;
  process begin
    wait for 1 ns; x <= '1'; wait for 1 ns; y <= '1'; wait;
  end process;
end;
