-- a memory of vectors and a scoreboard of records, exercised for many cycles
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package mem_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type txn_t is record
    addr : unsigned;
    data : std_logic_vector;
    wr   : boolean;
  end record;
  type txn_array is array (natural range <>) of txn_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;
entity ram is
  port (clk : in std_logic; req : in txn_t; rdata : out std_logic_vector);
end entity;
architecture rtl of ram is
  signal mem : slv_array(0 to 2 ** req.addr'length - 1)(req.data'range) := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if req.wr then
        mem(to_integer(req.addr)) <= req.data;
      end if;
      rdata <= mem(to_integer(req.addr));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal req : txn_t(addr(9 downto 0), data(31 downto 0)) := (addr => (others => '0'), data => (others => '0'), wr => false);
  signal rdata : std_logic_vector(31 downto 0);
  signal run : boolean := true;
begin
  clk <= not clk after 5 ns when run;
  dut : entity work.ram port map (clk, req, rdata);
  process
    variable model : slv_array(0 to 1023)(31 downto 0) := (others => (others => '0'));
    variable log : txn_array(0 to 7)(addr(9 downto 0), data(31 downto 0));
    variable lfsr : unsigned(31 downto 0) := x"ACE1ACE1";
    variable errors, reads : natural := 0;
    variable a : natural;
  begin
    for i in 0 to 19999 loop
      lfsr := lfsr(30 downto 0) & (lfsr(31) xor lfsr(21) xor lfsr(1) xor lfsr(0));
      a := to_integer(lfsr(9 downto 0));
      if lfsr(12) = '1' then
        req <= (addr => lfsr(9 downto 0), data => std_logic_vector(lfsr), wr => true);
        model(a) := std_logic_vector(lfsr);
      else
        req <= (addr => lfsr(9 downto 0), data => (others => '-'), wr => false);
      end if;
      log := log(1 to 7) & txn_t'(addr => lfsr(9 downto 0), data => model(a), wr => lfsr(12) = '1');
      wait until rising_edge(clk);
      wait for 1 ns;
      if not log(7).wr then
        reads := reads + 1;
        if rdata /= log(7).data then
          errors := errors + 1;
        end if;
      end if;
    end loop;
    report "reads=" & integer'image(reads) & " errors=" & integer'image(errors) & " last=" & to_hstring(log(7).data)
      & " first=" & to_hstring(log(0).addr);
    run <= false;
    wait;
  end process;
end architecture;
