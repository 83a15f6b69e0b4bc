-- A UVVM-style BFM package: write and read procedures with signal parameters that handshake with
-- a register slave, waiting for ready with a timeout and checking the set-up time with 'last_event.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_bfm_pkg is
  type bfm_config_t is record
    clk_period : time;
    timeout    : time;
    setup      : time;
  end record;
  constant C_BFM_CONFIG : bfm_config_t := (clk_period => 10 ns, timeout => 100 ns, setup => 2 ns);

  procedure bus_write(constant addr : in natural; constant data : in std_logic_vector(7 downto 0);
                      signal clk : in std_logic; signal sel, wr : out std_logic;
                      signal a : out std_logic_vector(3 downto 0); signal d : out std_logic_vector(7 downto 0);
                      signal ready : in std_logic; constant cfg : in bfm_config_t;
                      variable ok : out boolean);
  procedure bus_read(constant addr : in natural; variable data : out std_logic_vector(7 downto 0);
                     signal clk : in std_logic; signal sel, wr : out std_logic;
                     signal a : out std_logic_vector(3 downto 0); signal q : in std_logic_vector(7 downto 0);
                     signal ready : in std_logic; constant cfg : in bfm_config_t;
                     variable ok : out boolean);
end package bus_bfm_pkg;

package body bus_bfm_pkg is
  procedure await_ready(signal clk : in std_logic; signal ready : in std_logic;
                        constant cfg : in bfm_config_t; variable ok : out boolean) is
    constant start : time := now;
  begin
    wait until rising_edge(clk) and ready = '1' for cfg.timeout;
    ok := ready = '1';
    if ready /= '1' then
      report "BFM timeout after " & to_string(now - start) severity error;
    end if;
  end procedure;

  procedure bus_write(constant addr : in natural; constant data : in std_logic_vector(7 downto 0);
                      signal clk : in std_logic; signal sel, wr : out std_logic;
                      signal a : out std_logic_vector(3 downto 0); signal d : out std_logic_vector(7 downto 0);
                      signal ready : in std_logic; constant cfg : in bfm_config_t;
                      variable ok : out boolean) is
  begin
    wait until falling_edge(clk);
    a <= std_logic_vector(to_unsigned(addr, 4));
    d <= data;
    sel <= '1';
    wr <= '1';
    await_ready(clk, ready, cfg, ok);
    sel <= '0';
    wr <= '0';
  end procedure;

  procedure bus_read(constant addr : in natural; variable data : out std_logic_vector(7 downto 0);
                     signal clk : in std_logic; signal sel, wr : out std_logic;
                     signal a : out std_logic_vector(3 downto 0); signal q : in std_logic_vector(7 downto 0);
                     signal ready : in std_logic; constant cfg : in bfm_config_t;
                     variable ok : out boolean) is
  begin
    wait until falling_edge(clk);
    a <= std_logic_vector(to_unsigned(addr, 4));
    sel <= '1';
    wr <= '0';
    await_ready(clk, ready, cfg, ok);
    data := q;
    sel <= '0';
  end procedure;
end package body bus_bfm_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_bfm_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk   : std_logic := '0';
  signal sel   : std_logic := '0';
  signal wr    : std_logic := '0';
  signal ready : std_logic := '0';
  signal a     : std_logic_vector(3 downto 0) := (others => '0');
  signal d, q  : std_logic_vector(7 downto 0) := (others => '0');
  signal done  : boolean := false;
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns when not done;

  -- A slave that answers after one wait state, except at address 15, which never answers.
  slave : process (clk)
    variable mem   : mem_t := (others => x"00");
    variable waits : natural := 0;
  begin
    if rising_edge(clk) then
      ready <= '0';
      if sel = '1' and ready = '0' and unsigned(a) /= 15 then
        if waits = 1 then
          assert a'last_event >= C_BFM_CONFIG.setup
            report "address changed " & to_string(a'last_event) & " before the edge" severity error;
          if wr = '1' then
            mem(to_integer(unsigned(a))) := d;
          end if;
          q <= mem(to_integer(unsigned(a)));
          ready <= '1';
          waits := 0;
        else
          waits := waits + 1;
        end if;
      end if;
    end if;
  end process;

  stimulus : process
    variable ok     : boolean;
    variable data   : std_logic_vector(7 downto 0);
    variable errors : natural := 0;
  begin
    for i in 0 to 4 loop
      bus_write(i, std_logic_vector(to_unsigned(16 * i + 3, 8)), clk, sel, wr, a, d, ready, C_BFM_CONFIG, ok);
      if not ok then errors := errors + 1; end if;
    end loop;
    for i in 4 downto 0 loop
      bus_read(i, data, clk, sel, wr, a, q, ready, C_BFM_CONFIG, ok);
      if not ok or data /= std_logic_vector(to_unsigned(16 * i + 3, 8)) then
        errors := errors + 1;
        report "read " & integer'image(i) & " gave " & to_hstring(data) severity error;
      end if;
    end loop;
    report "reads done at " & to_string(now);
    bus_read(15, data, clk, sel, wr, a, q, ready, C_BFM_CONFIG, ok);
    assert not ok report "address 15 should time out" severity error;
    report "errors: " & integer'image(errors) & ", last ready change " & time'image(ready'last_event) & " ago";
    done <= true;
    wait;
  end process;
end architecture sim;
