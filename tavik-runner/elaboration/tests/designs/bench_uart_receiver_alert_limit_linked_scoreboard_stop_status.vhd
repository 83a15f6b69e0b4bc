-- A UART receiver fed by a BFM with random bytes, a linked-list scoreboard, an alert counter per level that stops the run at an error limit, and a summary before the stop status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tb_util_pkg is
  type sev_t is (S_NOTE, S_WARN, S_ERR);
  type sev_cnt_t is array (sev_t) of natural;
  type alert_pt is protected
    procedure alert(s : sev_t; msg : string);
    procedure set_limit(n : natural);
    impure function errors return natural;
    impure function counts return sev_cnt_t;
    procedure final_report;
  end protected;
  shared variable al : alert_pt;
  function fmt_byte(b : std_logic_vector(7 downto 0)) return string;
end package;
package body tb_util_pkg is
  type alert_pt is protected body
    variable cnt : sev_cnt_t := (others => 0);
    variable lim : natural := 0;
    procedure alert(s : sev_t; msg : string) is
    begin
      cnt(s) := cnt(s) + 1;
      case s is
        when S_NOTE => report msg;
        when S_WARN => report msg severity warning;
        when S_ERR => report msg severity error;
      end case;
      if s = S_ERR and lim > 0 and cnt(S_ERR) >= lim then
        final_report;
        std.env.stop(2);
      end if;
    end procedure;
    procedure set_limit(n : natural) is begin lim := n; end procedure;
    impure function errors return natural is begin return cnt(S_ERR); end function;
    impure function counts return sev_cnt_t is begin return cnt; end function;
    procedure final_report is
    begin
      report "SUMMARY notes=" & integer'image(cnt(S_NOTE)) & " warnings=" & integer'image(cnt(S_WARN)) &
             " errors=" & integer'image(cnt(S_ERR));
    end procedure;
  end protected body;
  function fmt_byte(b : std_logic_vector(7 downto 0)) return string is
  begin
    return "0x" & to_hstring(b) & " (" & integer'image(to_integer(unsigned(b))) & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package byte_sb_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  type item_t;
  type item_ptr is access item_t;
  type item_t is record
    b : byte_t;
    seq : natural;
    nxt : item_ptr;
  end record;
  type sb_pt is protected
    procedure expect(b : byte_t);
    procedure check(b : byte_t; ok : out boolean; exp : out byte_t; seq : out natural);
    impure function pending return natural;
  end protected;
end package;
package body byte_sb_pkg is
  type sb_pt is protected body
    variable head, tail : item_ptr;
    variable n, next_seq : natural := 0;
    procedure expect(b : byte_t) is
      variable it : item_ptr := new item_t'(b, next_seq, null);
    begin
      next_seq := next_seq + 1;
      if tail = null then head := it; else tail.nxt := it; end if;
      tail := it;
      n := n + 1;
    end procedure;
    procedure check(b : byte_t; ok : out boolean; exp : out byte_t; seq : out natural) is
      variable it : item_ptr := head;
    begin
      if it = null then
        ok := false; exp := (others => 'U'); seq := natural'high;
        return;
      end if;
      exp := it.b; seq := it.seq;
      ok := it.b = b;
      head := it.nxt;
      if head = null then tail := null; end if;
      deallocate(it);
      n := n - 1;
    end procedure;
    impure function pending return natural is begin return n; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity uart_rx is
  generic (BIT_T : time);
  port (rx : in std_logic; data : out std_logic_vector(7 downto 0); valid : out std_logic; ferr : out std_logic);
end entity;
architecture beh of uart_rx is
begin
  process
    variable sh : std_logic_vector(7 downto 0);
  begin
    valid <= '0'; ferr <= '0'; data <= (others => '0');
    loop
      wait until falling_edge(rx);
      wait for BIT_T / 2;
      if rx /= '0' then next; end if;
      for i in 0 to 7 loop
        wait for BIT_T;
        sh(i) := rx;
      end loop;
      wait for BIT_T;
      data <= sh;
      ferr <= not rx;
      valid <= '1', '0' after BIT_T / 4;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.tb_util_pkg.all;
use work.byte_sb_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant BIT_T : time := 1 us;
  signal tx : std_logic := '1';
  signal rx_data : std_logic_vector(7 downto 0);
  signal rx_valid, rx_ferr : std_logic;
  shared variable sb : sb_pt;
  signal stim_done : boolean := false;
  procedure uart_send(signal line_o : out std_logic; b : std_logic_vector(7 downto 0);
                      bad_stop : boolean := false; bit_time : time := BIT_T) is
  begin
    line_o <= '0';
    wait for bit_time;
    for i in b'reverse_range loop
      line_o <= b(i);
      wait for bit_time;
    end loop;
    if bad_stop then line_o <= '0'; else line_o <= '1'; end if;
    wait for bit_time;
    line_o <= '1';
    wait for bit_time;
  end procedure;
begin
  dut : entity work.uart_rx generic map (BIT_T => BIT_T) port map (rx => tx, data => rx_data, valid => rx_valid, ferr => rx_ferr);

  stim : process
    variable s1 : positive := 1234;
    variable s2 : positive := 5678;
    variable u : real;
    variable b : std_logic_vector(7 downto 0);
  begin
    al.set_limit(3);
    wait for 3 us;
    for i in 0 to 9 loop
      uniform(s1, s2, u);
      b := std_logic_vector(to_unsigned(integer(trunc(u * 256.0)), 8));
      if i = 4 then
        sb.expect(b xor x"01");      -- deliberate mismatch
      else
        sb.expect(b);
      end if;
      uart_send(tx, b, bad_stop => i = 7);
    end loop;
    wait for 2 us;
    stim_done <= true;
    wait;
  end process;

  mon : process
    variable ok : boolean;
    variable exp : std_logic_vector(7 downto 0);
    variable seq : natural;
  begin
    wait until rx_valid = '1' or stim_done;
    if stim_done then
      if sb.pending /= 0 then
        al.alert(S_ERR, "pending items " & integer'image(sb.pending));
      end if;
      al.final_report;
      std.env.stop(al.errors);
      wait;
    end if;
    if rx_ferr = '1' then
      al.alert(S_WARN, "framing error at " & time'image(now));
    end if;
    sb.check(rx_data, ok, exp, seq);
    if ok then
      al.alert(S_NOTE, "item " & integer'image(seq) & " ok " & fmt_byte(rx_data));
    else
      al.alert(S_ERR, "item " & integer'image(seq) & " got " & fmt_byte(rx_data) & " exp " & fmt_byte(exp));
    end if;
  end process;

  watchdog : process
  begin
    wait for 500 us;
    al.alert(S_ERR, "watchdog");
    std.env.stop(3);
  end process;
end architecture;
