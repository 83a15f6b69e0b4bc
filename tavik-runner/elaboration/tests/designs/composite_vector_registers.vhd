library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type pipe_t is array (0 to 3) of std_logic_vector(7 downto 0);
  type hist_t is array (0 to 3) of unsigned(7 downto 0);
  type bus_t is record
    addr  : unsigned(7 downto 0);
    data  : std_logic_vector(15 downto 0);
    valid : std_logic;
  end record;

  signal clk   : std_logic := '0';
  signal lfsr  : std_logic_vector(15 downto 0) := x"ACE1";
  signal pipe  : pipe_t := (others => (others => '0'));
  signal hist  : hist_t := (others => (others => '0'));
  signal req   : bus_t := (addr => (others => '0'), data => (others => '0'), valid => '0');
  signal count : unsigned(9 downto 0) := (others => '0');
  signal sum   : unsigned(15 downto 0) := (others => '0');
  signal moves : natural := 0;
begin
  clk <= not clk after 5 ns;

  gen : process (clk)
  begin
    if rising_edge(clk) then
      lfsr <= lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      count <= count + 1;
    end if;
  end process;

  shift : process (clk)
  begin
    if rising_edge(clk) then
      pipe(0) <= lfsr(7 downto 0) xor lfsr(15 downto 8);
      for i in 1 to pipe'high loop
        pipe(i) <= pipe(i - 1);
      end loop;
      sum <= sum + unsigned(pipe(pipe'high));
    end if;
  end process;

  histogram : process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      idx := to_integer(unsigned(lfsr(1 downto 0)));
      hist(idx) <= hist(idx) + 1;
    end if;
  end process;

  master : process (clk)
  begin
    if rising_edge(clk) then
      req.valid <= lfsr(0);
      if lfsr(0) = '1' then
        req.addr <= req.addr + 4;
        req.data <= lfsr;
      end if;
    end if;
  end process;

  watcher : process (pipe)
  begin
    if pipe'event then
      moves <= moves + 1;
    end if;
  end process;

  check : process
    variable total : natural := 0;
  begin
    wait until count = 300;
    for i in hist'range loop
      total := total + to_integer(hist(i));
    end loop;
    report "sum=" & to_hstring(sum) & " addr=" & to_hstring(req.addr) & " data=" & to_hstring(req.data);
    report "hist total=" & integer'image(total) & " hist0=" & integer'image(to_integer(hist(0))) &
           " hist3=" & integer'image(to_integer(hist(3)));
    report "count last=" & to_hstring(count'last_value) & " pipe3=" & to_hstring(pipe(3)) &
           " moves=" & integer'image(moves);
    wait until rising_edge(clk);
    report "pipe event=" & boolean'image(pipe'event) & " lfsr active=" & boolean'image(lfsr'active);
    wait on pipe;
    report "pipe event=" & boolean'image(pipe'event) & " lfsr active=" & boolean'image(lfsr'active);
    wait for 1 ns;
    report "lfsr last event=" & time'image(lfsr'last_event) & " lfsr last=" & to_hstring(lfsr'last_value);
    std.env.stop(0);
  end process;
end architecture;
