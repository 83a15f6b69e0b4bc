-- A three-level design: a datapath of adder slices, each slice made of full-adder components.
-- A configuration declaration picks the ripple or the lookahead architecture per slice, overrides
-- generics of the components and binds a component with different port names by a port map.
library ieee;
use ieee.std_logic_1164.all;

entity full_adder is
  generic (DELAY : time := 1 ns);
  port (a, b, cin : in std_logic; s, cout : out std_logic);
end entity full_adder;

architecture gates of full_adder is
begin
  s <= a xor b xor cin after DELAY;
  cout <= (a and b) or (cin and (a xor b)) after DELAY;
end architecture gates;

architecture table of full_adder is
begin
  process (a, b, cin)
    variable n : natural;
  begin
    n := 0;
    if a = '1' then n := n + 1; end if;
    if b = '1' then n := n + 1; end if;
    if cin = '1' then n := n + 1; end if;
    s <= '1' when n mod 2 = 1 else '0';
    cout <= '1' when n >= 2 else '0';
  end process;
end architecture table;

library ieee;
use ieee.std_logic_1164.all;

-- a vendor cell with its own port names, bound to the full_adder component by the configuration
entity vendor_fa is
  generic (TPD : time := 0 ns);
  port (x, y, ci : in std_logic; sum, co : out std_logic);
end entity vendor_fa;

architecture cell of vendor_fa is
begin
  sum <= x xor y xor ci after TPD;
  co <= (x and y) or (ci and (x or y)) after TPD;
end architecture cell;

library ieee;
use ieee.std_logic_1164.all;

entity slice is
  generic (WIDTH : positive := 4);
  port (
    a, b : in std_logic_vector(WIDTH - 1 downto 0);
    cin : in std_logic;
    s : out std_logic_vector(WIDTH - 1 downto 0);
    cout : out std_logic
  );
end entity slice;

architecture ripple of slice is
  component full_adder is
    generic (DELAY : time := 1 ns);
    port (a, b, cin : in std_logic; s, cout : out std_logic);
  end component;
  signal carry : std_logic_vector(WIDTH downto 0);
begin
  carry(0) <= cin;
  bits : for i in 0 to WIDTH - 1 generate
    fa : full_adder port map (a => a(i), b => b(i), cin => carry(i), s => s(i), cout => carry(i + 1));
  end generate bits;
  cout <= carry(WIDTH);
end architecture ripple;

architecture lookahead of slice is
  signal g, p : std_logic_vector(WIDTH - 1 downto 0);
  signal c : std_logic_vector(WIDTH downto 0);
begin
  g <= a and b;
  p <= a xor b;
  c(0) <= cin;
  carries : for i in 0 to WIDTH - 1 generate
    c(i + 1) <= g(i) or (p(i) and c(i));
  end generate carries;
  s <= p xor c(WIDTH - 1 downto 0);
  cout <= c(WIDTH);
end architecture lookahead;

library ieee;
use ieee.std_logic_1164.all;

entity adder16 is
  port (
    a, b : in std_logic_vector(15 downto 0);
    s : out std_logic_vector(15 downto 0);
    cout : out std_logic
  );
end entity adder16;

architecture structure of adder16 is
  component slice is
    generic (WIDTH : positive := 4);
    port (
      a, b : in std_logic_vector(WIDTH - 1 downto 0);
      cin : in std_logic;
      s : out std_logic_vector(WIDTH - 1 downto 0);
      cout : out std_logic
    );
  end component;
  signal c : std_logic_vector(4 downto 0);
begin
  c(0) <= '0';
  slices : for k in 0 to 3 generate
    u : slice generic map (WIDTH => 4)
      port map (a => a(4 * k + 3 downto 4 * k), b => b(4 * k + 3 downto 4 * k), cin => c(k),
                s => s(4 * k + 3 downto 4 * k), cout => c(k + 1));
  end generate slices;
  cout <= c(4);
end architecture structure;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity top is
end entity top;

architecture bench of top is
  component adder16 is
    port (
      a, b : in std_logic_vector(15 downto 0);
      s : out std_logic_vector(15 downto 0);
      cout : out std_logic
    );
  end component;
  signal a, b, s : std_logic_vector(15 downto 0) := (others => '0');
  signal cout : std_logic;
begin
  dut : adder16 port map (a, b, s, cout);

  process
    type vec_t is array (natural range <>) of natural;
    constant AS : vec_t := (0, 1, 16#00FF#, 16#0F0F#, 16#FFFF#, 16#1234#, 16#8000#);
    constant BS : vec_t := (0, 1, 16#0001#, 16#00F1#, 16#0001#, 16#4321#, 16#8000#);
    variable settle_start : time;
  begin
    for i in AS'range loop
      a <= std_logic_vector(to_unsigned(AS(i), 16));
      b <= std_logic_vector(to_unsigned(BS(i), 16));
      settle_start := now;
      wait for 50 ns;
      report to_hstring(a) & " + " & to_hstring(b) & " = " & std_logic'image(cout) & " " & to_hstring(s)
        & ", settled " & time'image(s'last_event) & " ago";
      assert unsigned(cout & s) = resize(unsigned(a), 17) + unsigned(b) report "wrong sum" severity error;
    end loop;
    wait;
  end process;

  -- settling of the ripple slice shows its gate delays
  watch : process
    alias slice0_carry is <<signal .top.dut.slices(0).u.carry : std_logic_vector(4 downto 0)>>;
  begin
    wait for 151 ns;
    report "slice 0 carries " & to_string(slice0_carry);
    wait;
  end process watch;
end architecture bench;

configuration tb of top is
  for bench
    for dut : adder16
      use entity work.adder16(structure);
      for structure
        for slices(0)
          for u : slice
            use entity work.slice(ripple);
            for ripple
              for bits(0 to 1)
                for fa : full_adder
                  use entity work.full_adder(gates) generic map (DELAY => 2 ns);
                end for;
              end for;
              for bits(2)
                for fa : full_adder
                  use entity work.vendor_fa(cell) generic map (TPD => DELAY)
                    port map (x => a, y => b, ci => cin, sum => s, co => cout);
                end for;
              end for;
              for bits(3)
                for fa : full_adder
                  use entity work.full_adder(table);
                end for;
              end for;
            end for;
          end for;
        end for;
        for slices(1 to 2)
          for u : slice
            use entity work.slice(lookahead);
          end for;
        end for;
        for slices(3)
          for u : slice
            use entity work.slice(ripple);
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration tb;
