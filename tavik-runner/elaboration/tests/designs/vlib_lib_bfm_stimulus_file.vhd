library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library vlib;
use vlib.bfm_pkg.all;

entity mem_slave is
  generic (LATENCY : natural := 1);
  port (clk : in std_logic; b : inout bus_t);
end entity;

architecture rtl of mem_slave is
  type mem_t is array (0 to 63) of std_logic_vector(15 downto 0);
begin
  process (clk)
    variable mem : mem_t := (others => x"0000");
    variable wait_cnt : natural := 0;
    variable a : natural;
  begin
    if rising_edge(clk) then
      b <= BUS_IDLE;
      b.ack <= '0';
      b.rdata <= (others => '0');
      if b.req = '1' and b.ack /= '1' then
        a := to_integer(unsigned(b.addr));
        if a < 64 then
          if wait_cnt < LATENCY then
            wait_cnt := wait_cnt + 1;
          else
            wait_cnt := 0;
            b.ack <= '1';
            if b.we = '1' then
              mem(a) := b.wdata;
            else
              b.rdata <= mem(a);
            end if;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;
use vlib.bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal b : bus_t := BUS_IDLE;
  signal running : boolean := true;
  constant seq_id : id_t := alog.new_id("sequencer");
  constant agent_id : id_t := alog.new_id("agent");
begin
  clk <= not clk after 5 ns when running;
  slave : entity work.mem_slave generic map (LATENCY => 2) port map (clk => clk, b => b);

  agent : process
    variable rd : std_logic_vector(15 downto 0);
    variable last_seq : natural := 0;
  begin
    cmd_ack <= '0';
    cmd_rdata <= (others => '0');
    bus_init(b);
    loop
      wait until cmd.seq /= last_seq;
      last_seq := cmd.seq;
      log(agent_id, "got " & to_string(cmd), DEBUG);
      case cmd.op is
        when WRITE_OP =>
          bus_write(clk, b, cmd.addr, cmd.data, agent_id, 60 ns);
        when READ_OP | CHECK_OP =>
          bus_read(clk, b, cmd.addr, rd, agent_id, 60 ns);
          cmd_rdata <= rd;
          if cmd.op = CHECK_OP and to_integer(unsigned(rd)) /= cmd.data then
            alert(agent_id, "check at 0x" & hex(cmd.addr, 2) & ": read 0x" & hex(rd) & ", expected 0x"
                  & hex(cmd.data, 4));
          end if;
        when QUIT =>
          running <= false;
        when NOP =>
          null;
      end case;
      cmd_ack <= '1';
      wait until rising_edge(clk) or not running;
      cmd_ack <= '0';
      exit when cmd.op = QUIT;
    end loop;
    wait;
  end process;

  sequencer : process
    file stim : text;
    variable l, w, msg : line;
    variable n_line, n_cmd : natural := 0;
    variable a, d : integer;
  begin
    -- the stimulus file is written first, then read back a command per line
    file_open(stim, "stim.txt", write_mode);
    write(l, string'("# address data"));
    writeline(stim, l);
    for i in 0 to 5 loop
      write(l, string'("write 0x") & hex(i * 4, 2) & " " & integer'image(i * 1000 + 7));
      writeline(stim, l);
    end loop;
    write(l, string'("  check   0x08  2007"));
    writeline(stim, l);
    write(l, string'("CHECK 0x0c 9999"));
    writeline(stim, l);
    write(l, string'("read 0xf0"));
    writeline(stim, l);
    write(l, string'(""));
    writeline(stim, l);
    write(l, string'("jump 0x10"));
    writeline(stim, l);
    write(l, string'("read 0x14"));
    writeline(stim, l);
    write(l, string'("quit"));
    writeline(stim, l);
    file_close(stim);

    file_open(stim, "stim.txt", read_mode);
    while not endfile(stim) loop
      readline(stim, l);
      n_line := n_line + 1;
      next_word(l, w);
      next when w = null or w'length = 0;
      next when w(w'left) = '#';
      n_cmd := n_cmd + 1;
      append(msg, pad_left(integer'image(n_line), 3) & ": " & upper(w.all));
      if str_eq(upper(w.all), "WRITE") or str_eq(upper(w.all), "CHECK") then
        deallocate(w);
        next_word(l, w);
        a := to_nat(w.all);
        deallocate(w);
        next_word(l, w);
        d := to_nat(w.all);
        append(msg, " a=" & integer'image(a) & " d=" & integer'image(d));
        if str_eq(upper(msg(msg'left + 5 to msg'left + 9)), "WRITE") then
          send(cmd, cmd_ack, WRITE_OP, a, d, seq_id);
        else
          send(cmd, cmd_ack, CHECK_OP, a, d, seq_id);
        end if;
      elsif str_eq(w.all, "read") then
        deallocate(w);
        next_word(l, w);
        a := to_nat(w.all);
        send(cmd, cmd_ack, READ_OP, a, id => seq_id);
        append(msg, " -> 0x" & hex(cmd_rdata) & " (" & to_string(to_integer(unsigned(cmd_rdata))) & ")");
      elsif str_eq(w.all, "quit") then
        report msg.all;
        send(cmd, cmd_ack, QUIT, id => seq_id);
        exit;
      else
        alert(seq_id, "line " & integer'image(n_line) & ": unknown command '" & w.all & "'", WARNING);
      end if;
      report msg.all;
      deallocate(msg);
      deallocate(w);
    end loop;
    file_close(stim);
    log(seq_id, integer'image(n_cmd) & " commands from " & integer'image(n_line) & " lines");
    end_of_test("bfm_cmds");
    wait;
  end process;
end architecture;
