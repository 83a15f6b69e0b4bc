library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

-- Open-page controller: keeps rows open, precharges on a conflict, refreshes every tREFI.
entity mem_ctrl is
  generic (TIMING : timing_t; CLK_PERIOD : time);
  port (
    clk, rst : in std_logic;
    req      : in request_t;
    ready    : out std_logic;
    cmd      : out cmd_t;
    bank     : out bank_t;
    row      : out row_t;
    col      : out col_t;
    wdata    : out word_t;
    stats    : out stats_t);
end entity;

architecture rtl of mem_ctrl is
  constant RCD : natural := cycles(TIMING.t_rcd, CLK_PERIOD);
  constant RP : natural := cycles(TIMING.t_rp, CLK_PERIOD);
  constant RAS : natural := cycles(TIMING.t_ras, CLK_PERIOD);
  constant REFI : natural := cycles(TIMING.t_refi, CLK_PERIOD);
  constant RFC : natural := cycles(TIMING.t_rfc, CLK_PERIOD);

  type state_t is (IDLE, PRECHARGE_WAIT, ACTIVATE_WAIT, REFRESH_CLOSE, REFRESH_WAIT);
  signal state : state_t := IDLE;
  signal banks : bank_states_t := (others => (false, (others => '0'), 0));
  signal wait_count : natural := 0;
  signal refresh_count : natural := 0;
  signal s : stats_t := (0, 0, 0, 0);
begin
  assert RCD >= 1 and RP >= 1 report "timing below one cycle" severity failure;
  stats <= s;
  ready <= '1' when state = IDLE and req.valid = '1' and banks(bank_of(req.addr)).open_row and
    banks(bank_of(req.addr)).row = row_of(req.addr) and refresh_count < REFI else '0';

  process (clk)
    variable b : bank_t;
    variable any_open : boolean;
    variable next_banks : bank_states_t;
  begin
    if rising_edge(clk) then
      cmd <= CMD_NOP;
      next_banks := banks;
      for i in bank_t loop
        if next_banks(i).ras_left > 0 then
          next_banks(i).ras_left := next_banks(i).ras_left - 1;
        end if;
      end loop;
      if rst = '1' then
        state <= IDLE;
        next_banks := (others => (false, (others => '0'), 0));
        refresh_count <= 0;
        s <= (0, 0, 0, 0);
      else
        refresh_count <= refresh_count + 1;
        b := bank_of(req.addr);
        case state is
          when IDLE =>
            if refresh_count >= REFI then
              state <= REFRESH_CLOSE;
            elsif req.valid = '1' then
              bank <= b;
              row <= row_of(req.addr);
              col <= col_of(req.addr);
              wdata <= req.data;
              if banks(b).open_row and banks(b).row = row_of(req.addr) then
                if req.write = '1' then
                  cmd <= CMD_WRITE;
                else
                  cmd <= CMD_READ;
                end if;
                s.hits <= s.hits + 1;
              elsif banks(b).open_row then
                if banks(b).ras_left = 0 then
                  cmd <= CMD_PRECHARGE;
                  next_banks(b).open_row := false;
                  wait_count <= RP - 1;
                  state <= PRECHARGE_WAIT;
                  s.conflicts <= s.conflicts + 1;
                end if;
              else
                cmd <= CMD_ACTIVATE;
                next_banks(b) := (true, row_of(req.addr), RAS);
                wait_count <= RCD - 1;
                state <= ACTIVATE_WAIT;
                s.misses <= s.misses + 1;
              end if;
            end if;
          when PRECHARGE_WAIT =>
            if wait_count = 0 then
              state <= IDLE;
            else
              wait_count <= wait_count - 1;
            end if;
          when ACTIVATE_WAIT =>
            if wait_count = 0 then
              state <= IDLE;
            else
              wait_count <= wait_count - 1;
            end if;
          when REFRESH_CLOSE =>
            if wait_count > 0 then
              wait_count <= wait_count - 1;
            else
              any_open := false;
              for i in bank_t loop
                if banks(i).open_row then
                  any_open := true;
                  if banks(i).ras_left = 0 then
                    bank <= i;
                    cmd <= CMD_PRECHARGE;
                    next_banks(i).open_row := false;
                    wait_count <= RP;
                    exit;
                  end if;
                end if;
              end loop;
              if not any_open then
                cmd <= CMD_REFRESH;
                wait_count <= RFC;
                refresh_count <= 0;
                s.refreshes <= s.refreshes + 1;
                state <= REFRESH_WAIT;
              end if;
            end if;
          when REFRESH_WAIT =>
            if wait_count = 0 then
              state <= IDLE;
            else
              wait_count <= wait_count - 1;
            end if;
        end case;
      end if;
      banks <= next_banks;
    end if;
  end process;
end architecture;
