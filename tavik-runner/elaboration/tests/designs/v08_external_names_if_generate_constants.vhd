-- External names of constants, signals and shared variables into if-generate and case-generate
-- alternatives with labels, nested for-generates and a block, read by a checker process and through
-- aliases in a procedure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package flags_pkg is
  type flag_t is protected
    procedure set(n : natural);
    impure function get return natural;
  end protected;
end package;

package body flags_pkg is
  type flag_t is protected body
    variable v : natural := 0;
    procedure set(n : natural) is
    begin
      v := n;
    end procedure;
    impure function get return natural is
    begin
      return v;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.flags_pkg.all;

entity core is
  generic (kind : natural; index : natural);
  port (clk : in std_logic);
end entity;

architecture rtl of core is
  constant seed : natural := kind * 10 + index;
  signal state : unsigned(3 downto 0) := to_unsigned(seed mod 16, 4);
  shared variable hits : flag_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      state <= state + kind + 1;
      hits.set(hits.get + 1);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (variant : natural := 1);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
begin
  g_if : if fast : variant = 0 generate
    u : entity work.core generic map (0, 0) port map (clk);
  elsif slow : variant = 1 generate
    u : entity work.core generic map (1, 0) port map (clk);
  else other : generate
    u : entity work.core generic map (2, 0) port map (clk);
  end generate;

  g_case : case variant + 1 generate
    when one : 1 =>
      u : entity work.core generic map (3, 1) port map (clk);
    when two : 2 =>
      rows : for r in 0 to 1 generate
        cols : for c in 0 to 2 generate
          u : entity work.core generic map (r, c) port map (clk);
        end generate;
      end generate;
    when others =>
  end generate;

  blk : block
  begin
    u : entity work.core generic map (5, 5) port map (clk);
  end block;

  checker : process
    alias slow_state is <<signal .tb.g_if.u.state : unsigned(3 downto 0)>>;
    alias slow_seed is <<constant .tb.g_if.u.seed : natural>>;
    alias cell is <<signal .tb.g_case.rows(1).cols(2).u.state : unsigned(3 downto 0)>>;
    alias cell_seed is <<constant .tb.g_case.rows(1).cols(2).u.seed : natural>>;
    alias blk_hits is <<variable .tb.blk.u.hits : work.flags_pkg.flag_t>>;

    procedure show(label_text : string) is
      alias first_cell is <<signal .tb.g_case.rows(0).cols(0).u.state : unsigned(3 downto 0)>>;
    begin
      report label_text & ": slow " & to_hstring(slow_state) & " cell " & to_hstring(cell) & " first "
        & to_hstring(first_cell) & " hits " & integer'image(blk_hits.get);
    end procedure;
  begin
    report "seeds " & integer'image(slow_seed) & " " & integer'image(cell_seed);
    show("start");
    for i in 1 to 6 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end loop;
    show("after 6");
    wait;
  end process;
end architecture;
