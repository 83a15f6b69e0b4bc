-- An asynchronous SRAM model in the style of vendor simulation models: timing generics (access time,
-- output hold, setup and hold of address and data around the write strobe, minimum write pulse),
-- outputs driven with `after` delays and 'X' during the invalid window, and timing checks written
-- with 'STABLE, 'LAST_EVENT, 'DELAYED and 'EVENT. A bench runs a controller with a generic wait-state
-- count twice: with enough wait states (no violations) and with too few (violations reported).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity async_sram is
  generic (ADDR_BITS : positive := 6;
           T_AA : time := 12 ns;      -- address access
           T_OH : time := 3 ns;       -- output hold after an address change
           T_AS : time := 2 ns;       -- address setup to the falling write strobe
           T_WP : time := 10 ns;      -- minimum write pulse
           T_DS : time := 6 ns;       -- data setup to the rising write strobe
           T_DH : time := 1 ns);      -- data hold after it
  port (addr : in std_logic_vector(ADDR_BITS - 1 downto 0);
        data : inout std_logic_vector(7 downto 0);
        ce_n, oe_n, we_n : in std_logic;
        violations : out natural);
end entity;

architecture behavioural of async_sram is
  type mem_t is array (0 to 2 ** ADDR_BITS - 1) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => x"00");
  -- one counter per checking process, as each is a source of its own
  signal write_count, hold_count : natural := 0;
  signal we_delayed : std_logic;
begin
  violations <= write_count + hold_count;
  we_delayed <= we_n'delayed(T_DH);

  read_port : process (addr, ce_n, oe_n, we_n, mem)
  begin
    if ce_n = '0' and oe_n = '0' and we_n = '1' then
      if is_x(addr) then
        data <= (others => 'X') after T_OH;
      else
        data <= (others => 'X') after T_OH, mem(to_integer(unsigned(addr))) after T_AA;
      end if;
    else
      data <= (others => 'Z') after T_OH;
    end if;
  end process;

  write_port : process (we_n)
    variable pulse_start : time := 0 ns;
    variable n : natural := 0;
  begin
    if ce_n = '0' and falling_edge(we_n) then
      pulse_start := now;
      if not addr'stable(T_AS) then
        report "address setup violation: address changed " & time'image(addr'last_event) & " before the write strobe"
          severity warning;
        n := n + 1;
      end if;
    elsif ce_n = '0' and rising_edge(we_n) then
      if now - pulse_start < T_WP then
        report "write pulse " & time'image(now - pulse_start) & " shorter than " & time'image(T_WP) severity warning;
        n := n + 1;
      end if;
      if not data'stable(T_DS) then
        report "data setup violation: data changed " & time'image(data'last_event) & " before the strobe rose"
          severity warning;
        n := n + 1;
      end if;
      if not is_x(addr) then
        mem(to_integer(unsigned(addr))) <= data;
      end if;
    end if;
    write_count <= n;
  end process;

  -- data must hold T_DH after the strobe rises: seen on the delayed strobe
  hold_check : process (we_delayed)
  begin
    if rising_edge(we_delayed) and ce_n = '0' and data'last_event < T_DH then
      report "data hold violation" severity warning;
      hold_count <= hold_count + 1;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sram_bench is
  generic (WAIT_STATES : natural; NAME : string);
  port (done : out boolean; violations, mismatches : out natural);
end entity;

architecture bench of sram_bench is
  constant CLK_PERIOD : time := 5 ns;
  signal clk : std_logic := '0';
  signal addr : std_logic_vector(5 downto 0) := (others => '0');
  signal data : std_logic_vector(7 downto 0);
  signal ce_n, oe_n, we_n : std_logic := '1';
  signal finished : boolean := false;
begin
  clk <= not clk after CLK_PERIOD / 2 when not finished else '0';
  done <= finished;
  mem : entity work.async_sram port map (addr, data, ce_n, oe_n, we_n, violations);

  controller : process
    variable bad : natural := 0;

    procedure cycles(n : natural) is
    begin
      for i in 1 to n loop
        wait until rising_edge(clk);
      end loop;
    end procedure;

    procedure write_byte(a : natural; d : std_logic_vector(7 downto 0)) is
    begin
      addr <= std_logic_vector(to_unsigned(a, 6));
      oe_n <= '1';
      cycles(1);
      we_n <= '0';
      data <= d;
      cycles(1 + WAIT_STATES);
      we_n <= '1';
      cycles(1);
      data <= (others => 'Z');
    end procedure;

    procedure read_byte(a : natural; d : out std_logic_vector(7 downto 0)) is
    begin
      addr <= std_logic_vector(to_unsigned(a, 6));
      oe_n <= '0';
      cycles(1 + WAIT_STATES);
      d := data;
      oe_n <= '1';
      cycles(1);
    end procedure;

    variable v : std_logic_vector(7 downto 0);
  begin
    data <= (others => 'Z');
    ce_n <= '0';
    cycles(2);
    for i in 0 to 7 loop
      write_byte(i * 5, std_logic_vector(to_unsigned(17 * i + 3, 8)));
    end loop;
    for i in 0 to 7 loop
      read_byte(i * 5, v);
      if v /= std_logic_vector(to_unsigned(17 * i + 3, 8)) then
        bad := bad + 1;
      end if;
    end loop;
    mismatches <= bad;
    ce_n <= '1';
    cycles(2);
    finished <= true;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture top of tb is
  signal done_ok, done_fast : boolean;
  signal viol_ok, viol_fast, bad_ok, bad_fast : natural;
begin
  enough_waits : entity work.sram_bench generic map (3, "three wait states") port map (done_ok, viol_ok, bad_ok);
  too_fast : entity work.sram_bench generic map (0, "no wait states") port map (done_fast, viol_fast, bad_fast);

  process
  begin
    wait until done_ok and done_fast;
    report "three wait states: " & integer'image(viol_ok) & " violations, " & integer'image(bad_ok) & " bad reads";
    report "no wait states: " & integer'image(viol_fast) & " violations, " & integer'image(bad_fast) & " bad reads";
    assert viol_ok = 0 and bad_ok = 0 report "a slow enough controller must work" severity error;
    assert viol_fast > 0 report "a too fast controller must be caught" severity error;
    wait;
  end process;
end architecture;
