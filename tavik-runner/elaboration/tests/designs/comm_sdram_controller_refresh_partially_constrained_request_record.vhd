-- An SDRAM-style controller: init, refresh timer with a pending flag, activate, read/write with CAS
-- latency and precharge; requests arrive on a port of an unconstrained record type whose actual is a
-- partially constrained subtype; a bench memory model with a read pipeline drives the tristate dq bus,
-- counts commands in an array indexed by the command enumeration, and the bench reads the controller's
-- own refresh counter through an external name.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sd_pkg is
  type cmd_t is (NOP, ACT, RD, WR, PRE, REF, MRS);
  type req_t is record
    valid : std_logic;
    we : std_logic;
    addr : unsigned;
    data : std_logic_vector;
  end record;
  subtype req16_t is req_t(addr(19 downto 0), data(15 downto 0));
  function to_str(c : cmd_t) return string;
end package;

package body sd_pkg is
  function to_str(c : cmd_t) return string is
  begin
    return cmd_t'image(c);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sd_pkg.all;

entity sdram_ctrl is
  generic (T_REFI : positive := 100; T_RCD : positive := 2; CL : positive := 2; T_RP : positive := 2; T_RFC : positive := 6);
  port (clk, rst : in std_logic;
        req : in req_t;
        ack : out std_logic;
        rdata : out std_logic_vector;
        rvalid : out std_logic;
        cmd : out cmd_t;
        ba_row : out unsigned(12 downto 0);
        col : out unsigned(7 downto 0);
        dq : inout std_logic_vector);
end entity;

architecture rtl of sdram_ctrl is
  type st_t is (INIT, IDLE, ACTIVATE, RW, CAS_WAIT, PRECHARGE, REFRESH);
  signal st : st_t := INIT;
  signal wait_cnt : natural range 0 to 255 := 0;
  signal ref_cnt : natural range 0 to T_REFI := 0;
  signal ref_pending : boolean := false;
  signal we_l : std_logic;
  signal wdata : std_logic_vector(dq'range);
  signal drive : boolean := false;
  signal refreshes : natural := 0;
begin
  dq <= wdata when drive else (others => 'Z');

  process (clk)
  begin
    if rising_edge(clk) then
      cmd <= NOP; ack <= '0'; rvalid <= '0'; drive <= false;
      if ref_cnt = T_REFI - 1 then
        ref_cnt <= 0; ref_pending <= true;
      else
        ref_cnt <= ref_cnt + 1;
      end if;
      if rst = '1' then
        st <= INIT; wait_cnt <= 10; ref_pending <= false; ref_cnt <= 0;
      elsif wait_cnt /= 0 then
        wait_cnt <= wait_cnt - 1;
      else
        case st is
          when INIT =>
            cmd <= MRS; st <= IDLE; wait_cnt <= 2;
          when IDLE =>
            if ref_pending then
              cmd <= REF; ref_pending <= false; wait_cnt <= T_RFC - 1; st <= REFRESH;
              refreshes <= refreshes + 1;
            elsif req.valid = '1' then
              cmd <= ACT; ba_row <= req.addr(req.addr'low + 15 downto 8) & "00000";
              col <= req.addr(7 downto 0);
              we_l <= req.we; wdata <= req.data;
              wait_cnt <= T_RCD - 1; st <= RW;
            end if;
          when RW =>
            if we_l = '1' then
              cmd <= WR; drive <= true; ack <= '1'; st <= PRECHARGE; wait_cnt <= 1;
            else
              cmd <= RD; wait_cnt <= CL; st <= CAS_WAIT;
            end if;
          when CAS_WAIT =>
            rdata <= to_x01(dq); rvalid <= '1'; ack <= '1'; st <= PRECHARGE;
          when PRECHARGE =>
            cmd <= PRE; wait_cnt <= T_RP - 1; st <= IDLE;
          when REFRESH =>
            st <= IDLE;
          when ACTIVATE => st <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.sd_pkg.all;

entity tb is end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req : req16_t;
  signal ack, rvalid : std_logic;
  signal rdata : std_logic_vector(15 downto 0);
  signal cmd : cmd_t;
  signal ba_row : unsigned(12 downto 0);
  signal col : unsigned(7 downto 0);
  signal dq : std_logic_vector(15 downto 0);
  signal done : boolean := false;
  type counts_t is array (cmd_t) of natural;
  signal counts : counts_t := (others => 0);
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.sdram_ctrl generic map (T_REFI => 64)
    port map (clk, rst, req, ack, rdata, rvalid, cmd, ba_row, col, dq);

  -- memory model
  mem : process (clk)
    type row_t is array (0 to 255) of std_logic_vector(15 downto 0);
    type rows_t is array (0 to 15) of row_t;
    variable m : rows_t := (others => (others => x"0000"));
    variable open_row : integer := -1;
    variable rd_pipe : integer_vector(0 to 2) := (others => -1);
    variable row : natural;
  begin
    if rising_edge(clk) then
      dq <= (others => 'Z');
      if rd_pipe(0) >= 0 then
        dq <= m(open_row)(rd_pipe(0));
      end if;
      rd_pipe := -1 & rd_pipe(0 to 1);
      case cmd is
        when ACT => open_row := to_integer(ba_row(8 downto 5));
        when RD => assert open_row >= 0 report "read without open row" severity error;
                   rd_pipe(0) := to_integer(col);
        when WR => m(open_row)(to_integer(col)) := to_x01(dq);
        when PRE => null;
        when others => null;
      end case;
      counts(cmd) <= counts(cmd) + 1;
    end if;
  end process;

  stim : process
    alias refresh_count is <<signal .tb.dut.refreshes : natural>>;
    variable l : line;
    variable errs : natural := 0;
    variable a : unsigned(19 downto 0);
  begin
    req.valid <= '0';
    wait for 33 ns;
    rst <= '0';
    for i in 0 to 199 loop
      a := to_unsigned((i * 97) mod 4096, 20);
      req <= (valid => '1', we => '1', addr => a, data => std_logic_vector(to_unsigned(i * 311 mod 65536, 16)));
      wait until rising_edge(clk) and ack = '1';
      req.valid <= '0';
      wait until rising_edge(clk);
    end loop;
    for i in 0 to 199 loop
      a := to_unsigned((i * 97) mod 4096, 20);
      req.valid <= '1'; req.we <= '0'; req.addr <= a;
      wait until rising_edge(clk) and rvalid = '1';
      if rdata /= std_logic_vector(to_unsigned(i * 311 mod 65536, 16)) then
        errs := errs + 1;
        report "mismatch at " & to_hstring(a) & ": " & to_hstring(rdata) severity error;
      end if;
      req.valid <= '0';
      wait until rising_edge(clk);
    end loop;
    for c in cmd_t loop
      write(l, to_str(c) & "=" & integer'image(counts(c)) & " ");
    end loop;
    writeline(output, l);
    write(l, string'("refreshes seen by the controller: ") & integer'image(refresh_count));
    writeline(output, l);
    write(l, string'("errors ") & integer'image(errs) & " at " & time'image(now));
    writeline(output, l);
    done <= true;
    wait;
  end process;
end architecture;
