-- Backdoor access as benches do it: the design keeps its memory in a shared variable of a protected type,
-- the bench loads and peeks it through an external name of the shared variable before and while the
-- design runs, peeks an internal counter through an external signal name, and checks what the design read
-- through its front door against what the backdoor loaded.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_pkg is
  type mem_pt is protected
    procedure poke(a : natural; d : std_logic_vector(15 downto 0));
    impure function peek(a : natural) return std_logic_vector;
    impure function writes return natural;
  end protected;
end package;

package body mem_pkg is
  type mem_pt is protected body
    type mem_t is array (0 to 63) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => (others => '0'));
    variable n : natural := 0;
    procedure poke(a : natural; d : std_logic_vector(15 downto 0)) is
    begin
      mem(a) := d;
      n := n + 1;
    end procedure;
    impure function peek(a : natural) return std_logic_vector is
    begin
      return mem(a);
    end function;
    impure function writes return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

entity rom_reader is
  port (clk : in std_logic; start : in std_logic; sum : out unsigned(19 downto 0); busy : out std_logic);
end entity;

architecture rtl of rom_reader is
  shared variable mem : mem_pt;
  signal index : natural range 0 to 63 := 0;
begin
  process (clk)
    variable acc : unsigned(19 downto 0) := (others => '0');
  begin
    if rising_edge(clk) then
      if start = '1' then
        index <= 0;
        acc := (others => '0');
        busy <= '1';
      elsif busy = '1' then
        acc := acc + unsigned(mem.peek(index));
        -- the design writes back the running sum, which the bench sees through the backdoor
        mem.poke(index, std_logic_vector(acc(15 downto 0)));
        if index = 15 then
          busy <= '0';
        else
          index <= index + 1;
        end if;
      end if;
      sum <= acc;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal start, busy : std_logic := '0';
  signal sum : unsigned(19 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.rom_reader port map (clk, start, sum, busy);

  test : process
    alias backdoor is <<variable .tb.dut.mem : mem_pt>>;
    alias dut_index is <<signal .tb.dut.index : natural range 0 to 63>>;
    variable expected : natural := 0;
  begin
    for i in 0 to 15 loop
      backdoor.poke(i, std_logic_vector(to_unsigned(i * 1000 + 7, 16)));
      expected := expected + i * 1000 + 7;
    end loop;
    report "loaded " & integer'image(backdoor.writes) & " words, word 3 = x" & to_hstring(backdoor.peek(3));
    wait until falling_edge(clk);
    start <= '1';
    wait until falling_edge(clk);
    start <= '0';
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    report "index " & integer'image(dut_index) & " while busy=" & std_logic'image(busy) & ", word 1 now x"
      & to_hstring(backdoor.peek(1));
    wait until busy = '0';
    wait until falling_edge(clk);
    report "sum " & integer'image(to_integer(sum)) & ", expected " & integer'image(expected);
    assert to_integer(sum) = expected report "front door sum differs" severity error;
    assert to_integer(unsigned(backdoor.peek(15))) = expected mod 65536
      report "backdoor word 15 is " & to_hstring(backdoor.peek(15)) severity error;
    report "writes " & integer'image(backdoor.writes) & ", final index " & integer'image(dut_index);
    running <= false;
    wait;
  end process;
end architecture;
