-- A register chain entity with a generic type, instantiated in a generate statement for a record, for a byte
-- vector and for boolean; 'LAST_VALUE of an element of an array of the generic type.
library ieee;
use ieee.std_logic_1164.all;
entity stage is
  generic (type t; constant init : t; constant depth : positive);
  port (clk : in std_logic; d : in t; q : out t; changed : out boolean);
end entity;
architecture rtl of stage is
  type regs_t is array (1 to depth) of t;
  signal regs : regs_t := (others => init);
begin
  process (clk) begin
    if rising_edge(clk) then
      regs <= d & regs(1 to depth - 1);
    end if;
  end process;
  q <= regs(depth);
  changed <= regs(depth) /= regs(depth)'last_value;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type pkt_t is record
    id : natural;
    data : std_logic_vector(3 downto 0);
  end record;
  signal clk : std_logic := '0';
  signal a, qa : pkt_t := (0, "0000");
  signal b, qb : std_logic_vector(7 downto 0) := (others => '0');
  signal c, qc : boolean := false;
  signal ca, cb, cc : boolean;
begin
  clk <= not clk after 5 ns when now < 100 ns;
  g : for k in 0 to 0 generate
    ua : entity work.stage generic map (t => pkt_t, init => (0, "0000"), depth => 2)
      port map (clk, a, qa, ca);
  end generate;
  ub : entity work.stage generic map (t => std_logic_vector(7 downto 0), init => x"00", depth => 3)
    port map (clk => clk, d => b, q => qb, changed => cb);
  uc : entity work.stage generic map (t => boolean, init => false, depth => 1)
    port map (clk => clk, d => c, q => qc, changed => cc);
  process (clk) begin
    if falling_edge(clk) then
      a <= (a.id + 1, not a.data);
      b <= std_logic_vector(unsigned(b) + 3);
      c <= not c;
    end if;
  end process;
  process begin
    for i in 1 to 6 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "qa=" & integer'image(qa.id) & ":" & to_string(qa.data) & " qb=" & to_hstring(qb) &
             " qc=" & boolean'image(qc) & " ca=" & boolean'image(ca) & " cb=" & boolean'image(cb);
    end loop;
    wait;
  end process;
end;
