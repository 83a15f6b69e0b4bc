library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity mux2 is
  generic (W : positive := 8);
  port (s : in std_logic; a, b : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0));
end entity;
architecture rtl of mux2 is
begin
  y <= a when s = '0' else b;
end architecture;
architecture swapped of mux2 is
begin
  y <= b when s = '0' else a;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
package comps is
  component mux2 is
    generic (W : positive := 8);
    port (s : in std_logic; a, b : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0));
  end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.comps.all;
-- barrel rotator from log2 stages of muxes
entity rotator is
  generic (W : positive := 8; STAGES : positive := 3);
  port (d : in std_logic_vector(W - 1 downto 0); amt : in std_logic_vector(STAGES - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;
architecture str of rotator is
  type stage_t is array (0 to STAGES) of std_logic_vector(W - 1 downto 0);
  signal st : stage_t;
  for m0 : mux2 use entity work.mux2(rtl);
  for others : mux2 use entity work.mux2(rtl);
begin
  st(0) <= d;
  m0 : mux2 generic map (W) port map (amt(0), st(0), st(0)(W - 2 downto 0) & st(0)(W - 1), st(1));
  g : for k in 1 to STAGES - 1 generate
    for m : mux2 use entity work.mux2(rtl);
  begin
    m : component mux2 generic map (W => W)
      port map (s => amt(k), a => st(k), b => st(k)(W - 1 - 2 ** k downto 0) & st(k)(W - 1 downto W - 2 ** k), y => st(k + 1));
  end generate;
  q <= st(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.comps.all;
entity tb is end entity;
architecture sim of tb is
  signal d, q, q2 : std_logic_vector(15 downto 0);
  signal amt : std_logic_vector(3 downto 0);
  signal sel : std_logic := '0';
  signal mx : std_logic_vector(15 downto 0);
  for all : mux2 use entity work.mux2(swapped);
begin
  r : entity work.rotator generic map (W => 16, STAGES => 4) port map (d, amt, q);
  mtb : mux2 generic map (16) port map (sel, q, d, mx);
  process
    variable errs : natural := 0;
    variable exp : unsigned(15 downto 0);
  begin
    for i in 0 to 63 loop
      d <= std_logic_vector(to_unsigned((i * 1237 + 1) mod 65536, 16));
      amt <= std_logic_vector(to_unsigned(i mod 16, 4));
      sel <= '1' when i mod 2 = 0 else '0';
      wait for 1 ns;
      exp := rotate_left(unsigned(d), i mod 16);
      if unsigned(q) /= exp then errs := errs + 1; end if;
      if (sel = '0' and mx /= d) or (sel = '1' and mx /= q) then errs := errs + 1; end if;
    end loop;
    report "rotator errors " & integer'image(errs) & " last " & to_hstring(q);
    wait;
  end process;
end architecture;
