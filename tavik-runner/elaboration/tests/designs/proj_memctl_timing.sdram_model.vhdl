library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

-- A behavioural SDRAM that checks the command timing against its generics and stores words sparsely.
entity sdram_model is
  generic (TIMING : timing_t; CLK_PERIOD : time);
  port (
    clk        : in std_logic;
    cmd        : in cmd_t;
    bank       : in bank_t;
    row        : in row_t;
    col        : in col_t;
    wdata      : in word_t;
    rdata      : out word_t;
    rvalid     : out std_logic;
    violations : out natural);
end entity;

architecture behav of sdram_model is
  type cell_t;
  type cell_ptr is access cell_t;
  type cell_t is record
    key       : natural;
    data      : word_t;
    next_cell : cell_ptr;
  end record;
  type buckets_t is array (0 to 63) of cell_ptr;
  type times_t is array (bank_t) of time;
  type pipe_t is array (1 to 8) of word_t;
begin
  process (clk)
    variable buckets : buckets_t;
    variable activated, precharged : times_t := (others => -1 sec);
    variable open_rows : bank_states_t := (others => (false, (others => '0'), 0));
    variable refreshed : time := -1 sec;
    variable pipe : pipe_t;
    variable valid : std_logic_vector(1 to 8) := (others => '0');
    variable bad : natural := 0;
    variable key : natural;
    variable cell : cell_ptr;

    procedure violation(what : string) is
    begin
      bad := bad + 1;
      report "timing violation: " & what & " on bank " & integer'image(bank) & " at " & time'image(now)
        severity warning;
    end procedure;

    impure function lookup(k : natural) return cell_ptr is
      variable c : cell_ptr := buckets(k mod 64);
    begin
      while c /= null loop
        if c.key = k then
          return c;
        end if;
        c := c.next_cell;
      end loop;
      return null;
    end function;
  begin
    if rising_edge(clk) then
      rdata <= pipe(1);
      rvalid <= valid(1);
      pipe := pipe(2 to 8) & (x"0000");
      valid := valid(2 to 8) & '0';
      case cmd is
        when CMD_NOP => null;
        when CMD_ACTIVATE =>
          if open_rows(bank).open_row then
            violation("activate of an open bank");
          elsif now - precharged(bank) < TIMING.t_rp then
            violation("tRP");
          elsif now - refreshed < TIMING.t_rfc then
            violation("tRFC");
          end if;
          open_rows(bank).open_row := true;
          open_rows(bank).row := row;
          activated(bank) := now;
        when CMD_READ | CMD_WRITE =>
          if not open_rows(bank).open_row then
            violation("access to a closed bank");
          elsif now - activated(bank) < TIMING.t_rcd then
            violation("tRCD");
          end if;
          key := (to_integer(open_rows(bank).row) * BANKS + bank) * 2 ** COL_W + to_integer(col);
          cell := lookup(key);
          if cmd = CMD_WRITE then
            if cell = null then
              buckets(key mod 64) := new cell_t'(key, wdata, buckets(key mod 64));
            else
              cell.data := wdata;
            end if;
          else
            if cell = null then
              pipe(TIMING.t_cas) := (others => 'U');
            else
              pipe(TIMING.t_cas) := cell.data;
            end if;
            valid(TIMING.t_cas) := '1';
          end if;
        when CMD_PRECHARGE =>
          if open_rows(bank).open_row and now - activated(bank) < TIMING.t_ras then
            violation("tRAS");
          end if;
          open_rows(bank).open_row := false;
          precharged(bank) := now;
        when CMD_REFRESH =>
          for b in bank_t loop
            if open_rows(b).open_row then
              violation("refresh with an open bank");
            end if;
          end loop;
          refreshed := now;
      end case;
      violations <= bad;
    end if;
  end process;
end architecture;
