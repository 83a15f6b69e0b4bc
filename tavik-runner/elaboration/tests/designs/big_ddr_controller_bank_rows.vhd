-- An SDRAM-style memory controller with an open-page policy over four banks (activate, read, write,
-- precharge, precharge-all and refresh under tRCD, tRP, tRAS, tWR, tRFC and tREFI), a memory model that
-- stores the data and checks every command against the bank state and the timings, and a traffic
-- generator whose reads are scoreboarded through a protected queue. REQUESTS sets the length of the run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sdram_pkg is
  constant BANK_BITS : natural := 2;
  constant ROW_BITS  : natural := 8;
  constant COL_BITS  : natural := 6;
  constant BANKS     : natural := 2 ** BANK_BITS;
  subtype addr_t is unsigned(BANK_BITS + ROW_BITS + COL_BITS - 1 downto 0);
  subtype data_t is std_logic_vector(15 downto 0);

  type command_t is (c_nop, c_act, c_rd, c_wr, c_pre, c_prea, c_ref);
  type bus_t is record
    cmd  : command_t;
    bank : natural range 0 to BANKS - 1;
    row  : natural range 0 to 2 ** ROW_BITS - 1;
    col  : natural range 0 to 2 ** COL_BITS - 1;
    data : data_t;
  end record;
  constant BUS_IDLE : bus_t := (cmd => c_nop, bank => 0, row => 0, col => 0, data => (others => '0'));

  type timing_t is record
    rcd, rp, ras, wr, rfc, refi, cl : positive;
  end record;

  function bank_of(a : addr_t) return natural;
  function row_of(a : addr_t) return natural;
  function col_of(a : addr_t) return natural;

  type data_queue is protected
    procedure push(d : data_t);
    impure function pop return data_t;
    impure function size return natural;
  end protected data_queue;
end package sdram_pkg;

package body sdram_pkg is
  -- Row, then bank, then column: a sequential stream walks the columns of one row, then the next bank.
  function bank_of(a : addr_t) return natural is
  begin
    return to_integer(a(COL_BITS + BANK_BITS - 1 downto COL_BITS));
  end function;

  function row_of(a : addr_t) return natural is
  begin
    return to_integer(a(a'high downto COL_BITS + BANK_BITS));
  end function;

  function col_of(a : addr_t) return natural is
  begin
    return to_integer(a(COL_BITS - 1 downto 0));
  end function;

  type data_queue is protected body
    type store_t is array (0 to 255) of data_t;
    variable store       : store_t;
    variable head, count : natural := 0;

    procedure push(d : data_t) is
    begin
      assert count < store'length report "read queue overflow" severity failure;
      store((head + count) mod store'length) := d;
      count := count + 1;
    end procedure;

    impure function pop return data_t is
      variable d : data_t;
    begin
      assert count > 0 report "read data with no read outstanding" severity failure;
      d := store(head);
      head := (head + 1) mod store'length;
      count := count - 1;
      return d;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;
  end protected body data_queue;
end package body sdram_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sdram_pkg.all;

entity sdram_controller is
  generic (T : timing_t);
  port (
    clk, rst  : in std_logic;
    req_valid : in std_logic;
    req_write : in std_logic;
    req_addr  : in addr_t;
    req_data  : in data_t;
    ack       : out std_logic;
    dram      : out bus_t;
    hits, misses, empties, refreshes : out natural);
end entity sdram_controller;

architecture rtl of sdram_controller is
  type state_t is (s_idle, s_decide, s_wait, s_refresh_wait);
  type rows_t is array (0 to BANKS - 1) of natural range 0 to 2 ** ROW_BITS - 1;
  type counts_t is array (0 to BANKS - 1) of natural;
  signal state        : state_t := s_idle;
  signal open_banks   : std_logic_vector(0 to BANKS - 1) := (others => '0');
  signal open_rows    : rows_t := (others => 0);
  signal since_act    : counts_t := (others => 0);
  signal since_write  : counts_t := (others => 0);
  signal wait_count   : natural := 0;
  signal refresh_due  : natural := 0;
  signal cur_write    : std_logic := '0';
  signal cur_addr     : addr_t := (others => '0');
  signal cur_data     : data_t := (others => '0');
  signal cur_touched  : boolean := false;
  signal cur_missed   : boolean := false;
  signal n_hits, n_misses, n_empties, n_refreshes : natural := 0;
begin
  hits <= n_hits;
  misses <= n_misses;
  empties <= n_empties;
  refreshes <= n_refreshes;

  process (clk) is
    variable b          : natural range 0 to BANKS - 1;
    variable ready_all  : boolean;
    variable any_open   : boolean;
  begin
    if rising_edge(clk) then
      dram <= BUS_IDLE;
      ack <= '0';
      for i in 0 to BANKS - 1 loop
        if since_act(i) < T.ras then
          since_act(i) <= since_act(i) + 1;
        end if;
        if since_write(i) < T.wr then
          since_write(i) <= since_write(i) + 1;
        end if;
      end loop;
      if refresh_due < T.refi then
        refresh_due <= refresh_due + 1;
      end if;
      if rst = '1' then
        state <= s_idle;
        open_banks <= (others => '0');
        refresh_due <= 0;
      else
        case state is
          when s_idle =>
            if refresh_due >= T.refi then
              ready_all := true;
              any_open := false;
              for i in 0 to BANKS - 1 loop
                if open_banks(i) = '1' then
                  any_open := true;
                  if since_act(i) < T.ras or since_write(i) < T.wr then
                    ready_all := false;
                  end if;
                end if;
              end loop;
              if not any_open then
                dram.cmd <= c_ref;
                n_refreshes <= n_refreshes + 1;
                refresh_due <= 0;
                wait_count <= T.rfc - 1;
                state <= s_refresh_wait;
              elsif ready_all then
                dram.cmd <= c_prea;
                open_banks <= (others => '0');
                wait_count <= T.rp - 1;
                state <= s_refresh_wait;
              end if;
            elsif req_valid = '1' then
              cur_write <= req_write;
              cur_addr <= req_addr;
              cur_data <= req_data;
              cur_touched <= false;
              cur_missed <= false;
              ack <= '1';
              state <= s_decide;
            end if;
          when s_decide =>
            b := bank_of(cur_addr);
            if open_banks(b) = '1' and open_rows(b) = row_of(cur_addr) then
              if cur_write = '1' then
                dram <= (cmd => c_wr, bank => b, row => 0, col => col_of(cur_addr), data => cur_data);
                since_write(b) <= 0;
              else
                dram <= (cmd => c_rd, bank => b, row => 0, col => col_of(cur_addr), data => (others => '0'));
              end if;
              if cur_missed then
                n_misses <= n_misses + 1;
              elsif cur_touched then
                n_empties <= n_empties + 1;
              else
                n_hits <= n_hits + 1;
              end if;
              state <= s_idle;
            elsif open_banks(b) = '1' then
              if since_act(b) >= T.ras and since_write(b) >= T.wr then
                dram.cmd <= c_pre;
                dram.bank <= b;
                open_banks(b) <= '0';
                cur_missed <= true;
                wait_count <= T.rp - 2;
                state <= s_wait;
              end if;
            else
              dram.cmd <= c_act;
              dram.bank <= b;
              dram.row <= row_of(cur_addr);
              open_banks(b) <= '1';
              open_rows(b) <= row_of(cur_addr);
              since_act(b) <= 0;
              cur_touched <= true;
              wait_count <= T.rcd - 2;
              state <= s_wait;
            end if;
          when s_wait =>
            if wait_count = 0 then
              state <= s_decide;
            else
              wait_count <= wait_count - 1;
            end if;
          when s_refresh_wait =>
            if wait_count = 0 then
              state <= s_idle;
            else
              wait_count <= wait_count - 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sdram_pkg.all;

entity sdram_model is
  generic (T : timing_t);
  port (
    clk        : in std_logic;
    dram       : in bus_t;
    rvalid     : out std_logic;
    rdata      : out data_t;
    violations : out natural);
end entity sdram_model;

architecture behavioural of sdram_model is
begin
  process (clk) is
    type words_t is array (0 to BANKS * 2 ** (ROW_BITS + COL_BITS) - 1) of data_t;
    type times_t is array (0 to BANKS - 1) of integer;
    type rows_t is array (0 to BANKS - 1) of natural;
    type pipe_t is array (1 to T.cl) of data_t;
    variable mem        : words_t := (others => (others => '0'));
    variable active     : std_logic_vector(0 to BANKS - 1) := (others => '0');
    variable rows       : rows_t := (others => 0);
    variable act_at     : times_t := (others => -1000);
    variable pre_at     : times_t := (others => -1000);
    variable write_at   : times_t := (others => -1000);
    variable refresh_at : integer := -T.rfc;
    variable cycle      : integer := 0;
    variable pipe       : pipe_t := (others => (others => '0'));
    variable valid      : std_logic_vector(1 to T.cl) := (others => '0');
    variable bad        : natural := 0;
    variable index      : natural;

    procedure violation(what : string) is
    begin
      bad := bad + 1;
      report what & " at cycle " & integer'image(cycle) severity error;
    end procedure;

    procedure precharge(b : natural) is
    begin
      if active(b) = '1' then
        if cycle - act_at(b) < T.ras then
          violation("tRAS");
        end if;
        if cycle - write_at(b) < T.wr then
          violation("tWR");
        end if;
      end if;
      active(b) := '0';
      pre_at(b) := cycle;
    end procedure;
  begin
    if rising_edge(clk) then
      cycle := cycle + 1;
      rvalid <= valid(T.cl);
      rdata <= pipe(T.cl);
      valid := '0' & valid(1 to T.cl - 1);
      pipe := data_t'(others => '0') & pipe(1 to T.cl - 1);
      index := (dram.bank * 2 ** ROW_BITS + rows(dram.bank)) * 2 ** COL_BITS + dram.col;
      case dram.cmd is
        when c_nop =>
          null;
        when c_act =>
          if active(dram.bank) = '1' then
            violation("activate of an open bank");
          end if;
          if cycle - pre_at(dram.bank) < T.rp then
            violation("tRP");
          end if;
          if cycle - refresh_at < T.rfc then
            violation("tRFC");
          end if;
          active(dram.bank) := '1';
          rows(dram.bank) := dram.row;
          act_at(dram.bank) := cycle;
        when c_rd | c_wr =>
          if active(dram.bank) = '0' then
            violation("access to a closed bank");
          elsif cycle - act_at(dram.bank) < T.rcd then
            violation("tRCD");
          end if;
          if dram.cmd = c_wr then
            mem(index) := dram.data;
            write_at(dram.bank) := cycle;
          else
            pipe(1) := mem(index);
            valid(1) := '1';
          end if;
        when c_pre =>
          precharge(dram.bank);
        when c_prea =>
          for b in 0 to BANKS - 1 loop
            precharge(b);
          end loop;
        when c_ref =>
          if active /= (active'range => '0') then
            violation("refresh with an open bank");
          end if;
          for b in 0 to BANKS - 1 loop
            if cycle - pre_at(b) < T.rp then
              violation("tRP before refresh");
            end if;
          end loop;
          if cycle - refresh_at > T.refi + 4 * T.ras + 2 * T.rp + 8 then
            violation("refresh late by " & integer'image(cycle - refresh_at - T.refi));
          end if;
          refresh_at := cycle;
      end case;
      violations <= bad;
    end if;
  end process;
end architecture behavioural;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sdram_pkg.all;

entity tb is
  generic (REQUESTS : positive := 400; SEED : positive := 77);
end entity tb;

architecture sim of tb is
  -- Two cycles or more each: the controller's waits count from the command's cycle.
  constant TIMING : timing_t := (rcd => 3, rp => 3, ras => 7, wr => 3, rfc => 12, refi => 390, cl => 3);

  signal clk        : std_logic := '0';
  signal rst        : std_logic := '1';
  signal req_valid  : std_logic := '0';
  signal req_write  : std_logic := '0';
  signal req_addr   : addr_t := (others => '0');
  signal req_data   : data_t := (others => '0');
  signal ack        : std_logic;
  signal dram       : bus_t;
  signal rvalid     : std_logic;
  signal rdata      : data_t;
  signal violations : natural;
  signal hits, misses, empties, refreshes : natural;
  signal running    : boolean := true;
  signal issued     : boolean := false;

  shared variable expected : data_queue;
begin
  clk <= not clk after 4 ns when running;

  ctrl : entity work.sdram_controller generic map (T => TIMING)
    port map (clk => clk, rst => rst, req_valid => req_valid, req_write => req_write, req_addr => req_addr,
              req_data => req_data, ack => ack, dram => dram, hits => hits, misses => misses,
              empties => empties, refreshes => refreshes);
  memory : entity work.sdram_model generic map (T => TIMING)
    port map (clk => clk, dram => dram, rvalid => rvalid, rdata => rdata, violations => violations);

  traffic : process is
    type shadow_t is array (0 to 2 ** addr_t'length - 1) of data_t;
    variable shadow : shadow_t := (others => (others => '0'));
    variable lfsr   : unsigned(31 downto 0) := to_unsigned(SEED, 32);
    variable addr   : addr_t := (others => '0');
    variable data   : data_t;
    variable reads  : natural := 0;

    procedure step is
    begin
      lfsr := shift_left(lfsr, 1) xor (x"000000" & "0000000" & (lfsr(31) xor lfsr(21) xor lfsr(1) xor lfsr(0)));
      lfsr := lfsr xor shift_right(lfsr, 7);
    end procedure;
  begin
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    rst <= '0';
    for n in 0 to REQUESTS - 1 loop
      step;
      if lfsr(3 downto 0) < 10 then
        addr := addr + 1;
      else
        addr := (others => '0');
        addr(COL_BITS + BANK_BITS + 2 downto 0) := lfsr(COL_BITS + BANK_BITS + 10 downto 8);
      end if;
      data := std_logic_vector(lfsr(31 downto 16));
      req_addr <= addr;
      req_data <= data;
      if lfsr(6 downto 4) < 3 then
        req_write <= '1';
        shadow(to_integer(addr)) := data;
      else
        req_write <= '0';
        expected.push(shadow(to_integer(addr)));
        reads := reads + 1;
      end if;
      req_valid <= '1';
      wait until rising_edge(clk) and ack = '1';
      wait until falling_edge(clk);
      req_valid <= '0';
    end loop;
    issued <= true;
    wait;
  end process;

  scoreboard : process is
    variable checked, wrong : natural := 0;
    variable want           : data_t;
  begin
    loop
      wait until rising_edge(clk);
      if rvalid = '1' then
        want := expected.pop;
        checked := checked + 1;
        if rdata /= want then
          wrong := wrong + 1;
          report "read " & integer'image(checked) & " gave " & to_hstring(rdata) & ", expected "
            & to_hstring(want) severity error;
        end if;
      end if;
      exit when issued and expected.size = 0 and dram.cmd = c_nop and rvalid = '0';
    end loop;
    for i in 1 to 2 * TIMING.cl loop
      wait until rising_edge(clk);
      assert rvalid = '0' report "read data after the last read" severity error;
    end loop;
    assert wrong = 0 report integer'image(wrong) & " reads wrong" severity error;
    assert violations = 0 report integer'image(violations) & " timing violations" severity error;
    report integer'image(REQUESTS) & " requests, " & integer'image(checked) & " reads checked: row hits "
      & integer'image(hits) & ", misses " & integer'image(misses) & ", empty banks " & integer'image(empties)
      & ", refreshes " & integer'image(refreshes);
    running <= false;
    wait;
  end process;
end architecture sim;
