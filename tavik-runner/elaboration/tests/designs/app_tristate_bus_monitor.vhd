-- A shared tri-state bus with three masters taking turns from a token ring, a wired-or status line of
-- a user-resolved enumeration, and a monitor that keeps every transfer in a linked list inside a
-- protected type, checks set-up times with 'last_event and prints a summary sorted by master; a
-- faulty device drives the data lines for a while and the monitor sees the contention.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type status_t is (ST_IDLE, ST_BUSY, ST_ERROR);
  type status_vector_t is array (natural range <>) of status_t;
  function worst(v : status_vector_t) return status_t;
  subtype bus_status_t is worst status_t;

  type transfer_t;
  type transfer_ptr_t is access transfer_t;
  type transfer_t is record
    master : natural;
    addr   : std_logic_vector(3 downto 0);
    data   : std_logic_vector(7 downto 0);
    at     : time;
    next_p : transfer_ptr_t;
  end record;

  type log_t is protected
    procedure add(master : natural; addr : std_logic_vector; data : std_logic_vector; at : time);
    impure function count return natural;
    impure function count_of(master : natural) return natural;
    impure function sum_of(master : natural) return natural;
    procedure print_last(limit : natural);
    procedure clear;
  end protected;
end package;

package body bus_pkg is
  function worst(v : status_vector_t) return status_t is
    variable r : status_t := ST_IDLE;
  begin
    for i in v'range loop
      if v(i) > r then
        r := v(i);
      end if;
    end loop;
    return r;
  end function;

  type log_t is protected body
    variable head : transfer_ptr_t := null;
    variable n : natural := 0;

    procedure add(master : natural; addr : std_logic_vector; data : std_logic_vector; at : time) is
    begin
      -- Newest first.
      head := new transfer_t'(master, addr, data, at, head);
      n := n + 1;
    end procedure;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function count_of(master : natural) return natural is
      variable p : transfer_ptr_t := head;
      variable k : natural := 0;
    begin
      while p /= null loop
        if p.master = master then
          k := k + 1;
        end if;
        p := p.next_p;
      end loop;
      return k;
    end function;

    impure function sum_of(master : natural) return natural is
      variable p : transfer_ptr_t := head;
      variable s : natural := 0;
    begin
      while p /= null loop
        if p.master = master then
          s := s + to_integer(unsigned(p.data));
        end if;
        p := p.next_p;
      end loop;
      return s;
    end function;

    procedure print_last(limit : natural) is
      variable p : transfer_ptr_t := head;
      variable k : natural := 0;
    begin
      while p /= null and k < limit loop
        report "  m" & integer'image(p.master) & " [" & to_hstring(p.addr) & "] <= " & to_hstring(p.data)
          & " @ " & time'image(p.at);
        p := p.next_p;
        k := k + 1;
      end loop;
    end procedure;

    procedure clear is
      variable p : transfer_ptr_t;
    begin
      while head /= null loop
        p := head;
        head := head.next_p;
        deallocate(p);
      end loop;
      n := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity bus_master is
  generic (ID : natural; SEED : natural; BURST : positive);
  port (
    clk       : in std_logic;
    token_in  : in std_logic;
    token_out : out std_logic;
    addr      : out std_logic_vector(3 downto 0);
    data      : inout std_logic_vector(7 downto 0);
    strobe    : out std_logic;
    status    : out status_t
  );
end entity;

architecture behav of bus_master is
begin
  process
    variable lfsr : unsigned(7 downto 0) := to_unsigned(SEED, 8);
  begin
    addr      <= (others => 'Z');
    data      <= (others => 'Z');
    strobe    <= 'Z';
    token_out <= '0';
    status    <= ST_IDLE;
    loop
      wait until rising_edge(clk) and token_in = '1';
      status <= ST_BUSY;
      for b in 1 to BURST loop
        lfsr := lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
        addr   <= std_logic_vector(to_unsigned(ID * 4 + b - 1, 4));
        data   <= std_logic_vector(lfsr);
        strobe <= '0', '1' after 2 ns;
        if ID = 2 and b = BURST and lfsr(0) = lfsr(1) then
          status <= ST_ERROR;
        end if;
        wait until rising_edge(clk);
      end loop;
      addr   <= (others => 'Z');
      data   <= (others => 'Z');
      strobe <= 'Z';
      status <= ST_IDLE;
      token_out <= '1';
      wait until rising_edge(clk);
      token_out <= '0';
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant MASTERS : positive := 3;
  constant ROUNDS  : positive := 4;
  signal clk    : std_logic := '0';
  signal addr   : std_logic_vector(3 downto 0);
  signal data   : std_logic_vector(7 downto 0);
  signal strobe : std_logic;
  signal status : bus_status_t;
  signal token  : std_logic_vector(0 to MASTERS) := (others => '0');
  signal kick   : std_logic := '0';
  signal ring_open : std_logic := '1';
  signal done   : boolean := false;
  signal errors_seen : natural := 0;
  signal contentions : natural := 0;
  shared variable log : log_t;
begin
  clk <= not clk after 5 ns when not done;
  addr   <= (others => 'L');
  strobe <= 'H';

  -- The ring: the last master hands the token back to the first.
  token(0) <= kick or (token(MASTERS) and ring_open);

  master_gen : for i in 0 to MASTERS - 1 generate
    m : entity work.bus_master
      generic map (ID => i, SEED => 16#5A# + 37 * i, BURST => i + 2)
      port map (clk => clk, token_in => token(i), token_out => token(i + 1), addr => addr,
                data => data, strobe => strobe, status => status);
  end generate;

  -- A faulty device that drives the data lines for a while in the middle of a transfer.
  rogue : process
  begin
    data <= (others => 'Z');
    wait for 203 ns;
    data <= x"0F";
    wait for 25 ns;
    data <= (others => 'Z');
    wait;
  end process;

  monitor : process (strobe)
    variable m : natural;
  begin
    if rising_edge(strobe) then
      if is_x(data) then
        contentions <= contentions + 1;
      end if;
      assert data'last_event >= 2 ns
        report "data changed " & time'image(data'last_event) & " before the strobe" severity warning;
      assert not is_x(data) report "data unknown at strobe: " & to_string(data) severity error;
      m := to_integer(unsigned(addr)) / 4;
      log.add(m, addr, data, now);
    end if;
  end process;

  status_watch : postponed process (status)
  begin
    if status = ST_ERROR then
      errors_seen <= errors_seen + 1 after 1 ns;
      report "bus error flagged at " & time'image(now) & " by " & status'path_name;
    end if;
  end process;

  control : process
    variable total : natural;
    variable expect_n : natural := 0;
  begin
    wait for 12 ns;
    kick <= '1';
    wait until rising_edge(clk);
    kick <= '0';
    for r in 1 to ROUNDS loop
      wait until rising_edge(clk) and token(MASTERS) = '1';
      if r = ROUNDS - 1 then
        ring_open <= '0';
      end if;
    end loop;
    wait until rising_edge(clk);
    done <= true;

    report "transfers " & integer'image(log.count) & ", last ones:";
    log.print_last(4);
    for i in 0 to MASTERS - 1 loop
      expect_n := expect_n + (i + 2) * ROUNDS;
      report "master " & integer'image(i) & ": " & integer'image(log.count_of(i)) & " transfers, data sum "
        & integer'image(log.sum_of(i));
    end loop;
    assert log.count = expect_n report "missing transfers" severity error;
    report "errors flagged " & integer'image(errors_seen) & ", contended transfers "
      & integer'image(contentions) & " in " & tb'instance_name;
    log.clear;
    assert log.count = 0;
    wait;
  end process;
end architecture;
