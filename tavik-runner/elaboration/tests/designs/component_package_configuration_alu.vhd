library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_components is
  component adder is
    generic (W : positive := 8);
    port (a, b : in unsigned(W - 1 downto 0); cin : in std_logic;
          s : out unsigned(W - 1 downto 0); cout : out std_logic);
  end component;

  component logic_unit is
    generic (W : positive := 8);
    port (a, b : in unsigned(W - 1 downto 0); sel : in std_logic_vector(1 downto 0);
          y : out unsigned(W - 1 downto 0));
  end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8);
  port (a, b : in unsigned(W - 1 downto 0); cin : in std_logic;
        s : out unsigned(W - 1 downto 0); cout : out std_logic);
end entity;

-- behavioural adder
architecture rtl of adder is
  signal sum : unsigned(W downto 0);
begin
  sum  <= ('0' & a) + ('0' & b) + (0 => cin);
  s    <= sum(W - 1 downto 0);
  cout <= sum(W);
end architecture;

-- ripple-carry adder of full adders
architecture ripple of adder is
  signal c : std_logic_vector(W downto 0);
begin
  c(0) <= cin;
  bits : for i in 0 to W - 1 generate
    s(i)     <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  cout <= c(W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity logic_unit is
  generic (W : positive := 8);
  port (a, b : in unsigned(W - 1 downto 0); sel : in std_logic_vector(1 downto 0);
        y : out unsigned(W - 1 downto 0));
end entity;

architecture rtl of logic_unit is
begin
  with sel select y <=
    a and b when "00",
    a or b  when "01",
    a xor b when "10",
    not a   when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_components.all;

entity alu is
  generic (W : positive := 8);
  port (a, b : in unsigned(W - 1 downto 0); op : in std_logic_vector(2 downto 0);
        y : out unsigned(W - 1 downto 0); carry, zero : out std_logic);
end entity;

architecture structural of alu is
  signal sum, diff, logic : unsigned(W - 1 downto 0);
  signal c_add, c_sub : std_logic;
  signal b_inv : unsigned(W - 1 downto 0);
  signal y_i : unsigned(W - 1 downto 0);
begin
  b_inv <= not b;
  add_u : adder generic map (W => W) port map (a => a, b => b, cin => '0', s => sum, cout => c_add);
  sub_u : adder generic map (W) port map (a, b_inv, '1', diff, c_sub);
  log_u : logic_unit generic map (W => W) port map (a, b, op(1 downto 0), logic);

  y_i <= sum when op = "100" else
         diff when op = "101" else
         logic;
  carry <= c_add when op = "100" else c_sub when op = "101" else '0';
  y     <= y_i;
  zero  <= '1' when std_logic_vector(y_i) = (W - 1 downto 0 => '0') else '0';
end architecture;

-- The ALU with its adders bound to the ripple architecture.
configuration alu_ripple of alu is
  for structural
    for add_u, sub_u : adder
      use entity work.adder(ripple);
    end for;
    for log_u : logic_unit
      use entity work.logic_unit(rtl);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b : unsigned(7 downto 0) := (others => '0');
  signal op : std_logic_vector(2 downto 0) := "000";
  signal y_default, y_ripple, y_direct : unsigned(7 downto 0);
  signal c_default, c_ripple, z_default, z_ripple : std_logic;
  signal s_direct : unsigned(7 downto 0);
  signal c_direct : std_logic;
begin
  -- default binding: the most recently analysed architecture of adder (ripple)
  u_default : entity work.alu(structural) port map (a, b, op, y_default, c_default, z_default);
  u_ripple : configuration work.alu_ripple port map (a => a, b => b, op => op, y => y_ripple,
                                                      carry => c_ripple, zero => z_ripple);
  u_direct : entity work.adder(rtl) generic map (W => 8) port map (a, b, '1', s_direct, c_direct);

  process
    type names_t is array (0 to 7) of string(1 to 3);
    constant NAMES : names_t := ("and", "or ", "xor", "not", "add", "sub", "?  ", "?  ");
    variable mismatches : natural := 0;
    variable checked : natural := 0;
  begin
    for o in 0 to 5 loop
      op <= std_logic_vector(to_unsigned(o, 3));
      for i in 0 to 15 loop
        a <= to_unsigned((i * 53 + 7) mod 256, 8);
        b <= to_unsigned((i * 91 + 200) mod 256, 8);
        wait for 1 ns;
        checked := checked + 1;
        if y_default /= y_ripple or c_default /= c_ripple or z_default /= z_ripple then
          mismatches := mismatches + 1;
        end if;
        if o = 4 then
          assert s_direct = a + b + 1 report "direct adder differs" severity error;
        end if;
      end loop;
      report NAMES(o) & ": last " & to_hstring(a) & " " & to_hstring(b) & " -> " & to_hstring(y_ripple)
        & " carry " & std_logic'image(c_ripple) & " zero " & std_logic'image(z_ripple);
    end loop;
    op <= "101";
    a <= x"42"; b <= x"42";
    wait for 1 ns;
    report "42 - 42: " & to_hstring(y_ripple) & " zero " & std_logic'image(z_ripple) & " carry "
      & std_logic'image(c_ripple);
    report integer'image(checked) & " cases, " & integer'image(mismatches) & " mismatches";
    wait;
  end process;
end architecture;
