-- A register test: a sequencer and a bus model handshake through a resolved transaction record until coverage closes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity regfile is
  port (clk : in std_logic; we, re : in std_logic; addr : in std_logic_vector(7 downto 0);
        wdata : in std_logic_vector(15 downto 0); rdata : out std_logic_vector(15 downto 0); rvalid : out std_logic);
end entity;

architecture rtl of regfile is
  type mem_t is array (0 to 15) of std_logic_vector(15 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  constant RO_ID : std_logic_vector(15 downto 0) := x"C0DE";
begin
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      rvalid <= '0';
      a := to_integer(unsigned(addr(3 downto 0)));
      if we = '1' and a /= 15 then
        mem(a) <= wdata;
      end if;
      if re = '1' then
        rvalid <= '1';
        if a = 15 then
          rdata <= RO_ID;
        else
          rdata <= mem(a);
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vl_log_pkg.all;
use work.vl_transcript_pkg.all;
use work.vl_rand_pkg.all;
use work.vl_cov_pkg.all;
use work.vl_types_pkg.all;
use work.vl_trans_pkg.all;
use work.vl_stream_bfm_pkg.all;
use std.textio.all;
use work.vl_sb_int_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal we, re, rvalid : std_logic := '0';
  signal addr : std_logic_vector(7 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal trans_rec : trans_t := TRANS_IDLE;
  signal stop_clk : boolean := false;
  type shadow_t is array (0 to 15) of integer;
begin
  clk <= not clk after 5 ns when not stop_clk;

  dut : entity work.regfile port map (clk, we, re, addr, wdata, rdata, rvalid);

  -- the bus functional model: waits for a toggled request, runs it on the bus, toggles the acknowledge
  bfm : process
  begin
    trans_rec.rdata <= (others => 'Z');
    loop
      wait_request(trans_rec);
      wait until rising_edge(clk);
      case trans_rec.op is
        when WRITE =>
          addr <= trans_rec.addr;
          wdata <= trans_rec.wdata;
          we <= '1';
          wait until rising_edge(clk);
          we <= '0';
        when READ =>
          addr <= trans_rec.addr;
          re <= '1';
          wait until rising_edge(clk);
          re <= '0';
          wait until rvalid = '1' for 100 ns;
          trans_rec.rdata <= rdata;
        when others =>
          alert_log.alert(WARNING, "bfm: ignoring " & op_t'image(trans_rec.op));
      end case;
      acknowledge(trans_rec);
    end loop;
  end process;

  sequencer : process
    variable rnd : rand_t;
    variable cov : cov_t;
    variable sb : scoreboard_t;
    variable shadow : shadow_t := (others => 0);
    variable a, v, tries : integer;
    variable r : real;
    variable l : line;
  begin
    alert_log.set_name("regs");
    alert_log.enable(DEBUG, false);
    alert_log.set_stop_count(ERROR, 0);
    transcript.open_file("regs_transcript.txt");
    rnd.init_seed(3, 5);
    cov.add_bins(0, 15, 4);
    cov.add_bin("ro", 15, 15, 2);
    wait for 20 ns;
    -- read the id register
    request(trans_rec, READ, x"0F");
    affirm(trans_rec.rdata = x"C0DE", "id register reads C0DE, got " & to_hstring(trans_rec.rdata));
    cov.sample(15);
    tries := 0;
    while not cov.covered loop
      tries := tries + 1;
      a := rnd.rand_int(0, 15);
      if rnd.weighted((2, 1)) = 0 then
        v := rnd.rand_int(0, 65535);
        request(trans_rec, WRITE, std_logic_vector(to_unsigned(a, 8)), std_logic_vector(to_unsigned(v, 16)));
        if a /= 15 then
          shadow(a) := v;
        end if;
      else
        request(trans_rec, READ, std_logic_vector(to_unsigned(a, 8)));
        if a = 15 then
          sb.push(16#C0DE#);
        else
          sb.push(shadow(a));
        end if;
        sb.check(to_integer(unsigned(trans_rec.rdata)));
        cov.sample(a);
      end if;
    end loop;
    request(trans_rec, PUSH, x"00");
    cov.write_report;
    r := cov.coverage;
    transcript.print_real("coverage", r, 2);
    transcript.print_real("per try", r / real(tries), 4);
    transcript.print("tries " & integer'image(tries) & " at " & to_string(now, us) & " " & to_string(r, "%8.3f"));
    transcript.print(justify("checks", right, 10) & justify(integer'image(sb.checks), left, 6) & "|");
    transcript.print(to_string(1.0e-3) & " " & to_string(123.456, 1) & " " & real'image(0.1) & " " & to_string(2.5e10));
    transcript.print(time'image(1.5 us) & " " & to_string(1500 ns, us) & " " & to_string(now) & " " & std_ulogic'image(trans_rec.req));
    transcript.print(trans_rec'path_name & " " & sequencer'instance_name & " " & op_t'image(trans_rec.op));
    transcript.close_file;
    sb.final_check;
    stop_clk <= true;
    end_of_test;
  end process;
end architecture;
