library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;

package tb_items is
  type pkt_t is record
    kind : character;
    len : natural;
    data : std_logic_vector(11 downto 0);
    stamp : time;
  end record;
  function pkt_str(p : pkt_t) return string;
  function pkt_eq(a, b : pkt_t) return boolean;
  function slv_str(v : std_logic_vector) return string;
  function slv_eq(a, b : std_logic_vector) return boolean;
end package;

package body tb_items is
  function pkt_str(p : pkt_t) return string is
  begin
    return "{" & p.kind & " len=" & to_string(p.len) & " data=" & to_hstring(p.data) & " at "
           & to_string(p.stamp) & "}";
  end function;
  function pkt_eq(a, b : pkt_t) return boolean is
  begin
    return a.kind = b.kind and a.len = b.len and a.data = b.data;
  end function;
  function slv_str(v : std_logic_vector) return string is
  begin
    return "0x" & hex(v) & "/" & bin(v);
  end function;
  function slv_eq(a, b : std_logic_vector) return boolean is
  begin
    return a = b;
  end function;
end package body;

library ieee, vlib;
use ieee.std_logic_1164.all;
use work.tb_items.all;
package pkt_sb is new vlib.scoreboard_gpkg generic map (item_t => pkt_t, to_str => pkt_str, eq => pkt_eq);

library ieee, vlib;
use ieee.std_logic_1164.all;
use work.tb_items.all;
package byte_sb is new vlib.scoreboard_gpkg
  generic map (item_t => std_logic_vector(7 downto 0), to_str => slv_str, eq => slv_eq);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pipe is
  generic (DEPTH : positive := 3);
  port (clk : in std_logic; din : in std_logic_vector(7 downto 0); vin : in std_logic;
        dout : out std_logic_vector(7 downto 0); vout : out std_logic);
end entity;

architecture rtl of pipe is
  type stage_arr is array (1 to DEPTH) of std_logic_vector(8 downto 0);
  signal stages : stage_arr := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      stages(1) <= vin & std_logic_vector(unsigned(din) + 1);
      for i in 2 to DEPTH loop
        stages(i) <= stages(i - 1);
      end loop;
    end if;
  end process;
  vout <= stages(DEPTH)(8);
  dout <= stages(DEPTH)(7 downto 0);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;
use work.tb_items.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
  signal vin, vout : std_logic := '0';
  signal done : boolean := false;
  shared variable bytes : work.byte_sb.scoreboard_pt;
  shared variable pkts : work.pkt_sb.scoreboard_pt;
  constant tb_id : id_t := alog.new_id("tb");
  constant drv_id : id_t := alog.new_id("driver", tb_id);
  constant mon_id : id_t := alog.new_id("monitor", tb_id);
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.pipe generic map (DEPTH => 3)
    port map (clk => clk, din => din, vin => vin, dout => dout, vout => vout);

  driver : process
    variable p : pkt_t;
    file f : text;
    variable l : line;
    variable n : natural := 0;
    variable st : file_open_status;
  begin
    alog.open_transcript("transcript.txt");
    alog.set_log_enable(DEBUG, false);
    bytes.set_id(tb_id, "bytes");
    pkts.set_id(tb_id, "pkts");
    log(drv_id, "starting, ids " & integer'image(tb_id) & "/" & integer'image(drv_id) & "/"
        & integer'image(mon_id));
    for i in 0 to 9 loop
      wait until falling_edge(clk);
      din <= std_logic_vector(to_unsigned(i * 23 mod 256, 8));
      vin <= '1';
      if i = 6 then
        bytes.push(std_logic_vector(to_unsigned(i * 23 mod 256, 8)), "bad" & integer'image(i));
      else
        bytes.push(std_logic_vector(to_unsigned(i * 23 mod 256 + 1, 8)), "b" & integer'image(i));
      end if;
    end loop;
    wait until falling_edge(clk);
    vin <= '0';
    for i in 1 to 3 loop
      p := (kind => character'val(character'pos('a') + i), len => i * 4,
            data => std_logic_vector(to_unsigned(i * 291, 12)), stamp => now);
      pkts.push(p, "pkt" & to_string(i));
    end loop;
    pkts.check((kind => 'b', len => 4, data => x"123", stamp => now));
    pkts.check((kind => 'c', len => 8, data => x"246", stamp => now));
    pkts.check((kind => 'd', len => 12, data => x"000", stamp => now));
    pkts.check((kind => 'e', len => 1, data => x"FFF", stamp => now));
    alert(drv_id, "a warning for the count", WARNING);
    wait for 60 ns;
    affirm(mon_id, bytes.pending = 0, "all bytes seen, pending " & to_string(bytes.pending));
    log(tb_id, "bytes checked " & to_string(bytes.checked) & " errors " & to_string(bytes.errors)
        & ", packets checked " & to_string(pkts.checked) & " errors " & to_string(pkts.errors));
    log(tb_id, "counts tb: W" & to_string(alog.count(tb_id, WARNING)) & " E"
        & to_string(alog.count(tb_id, ERROR)) & ", driver E" & to_string(alog.count(drv_id, ERROR)));
    done <= true;
    wait for 1 ns;
    alog.summary("alerts_sb");
    alog.close_transcript;
    file_open(st, f, "transcript.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
      if l'length > 0 and (l(l'left) = '=' or n <= 2) then
        report "transcript " & integer'image(n) & ": " & l.all;
      end if;
    end loop;
    file_close(f);
    report "transcript has " & integer'image(n) & " lines";
    std.env.stop(alog.total_errors);
    wait;
  end process;

  monitor : process (clk)
  begin
    if rising_edge(clk) and vout = '1' then
      bytes.check(dout);
    end if;
  end process;

end architecture;
