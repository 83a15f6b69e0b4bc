-- An SDR SDRAM controller of the kind found in small SoCs: an init sequence
-- (precharge all, two refreshes, mode register set), a refresh counter,
-- ACTIVE/READ/WRITE with a CAS latency, and a bidirectional DQ bus driven
-- to 'Z' when idle. A behavioural SDRAM model decodes the commands from
-- the control pins, keeps open rows per bank and checks timing rules.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sdram_pkg is
  -- command = (cs_n, ras_n, cas_n, we_n)
  subtype cmd_t is std_logic_vector(3 downto 0);
  constant C_NOP   : cmd_t := "0111";
  constant C_ACT   : cmd_t := "0011";
  constant C_READ  : cmd_t := "0101";
  constant C_WRITE : cmd_t := "0100";
  constant C_PRE   : cmd_t := "0010";
  constant C_REF   : cmd_t := "0001";
  constant C_MRS   : cmd_t := "0000";
  constant CAS_LAT : positive := 2;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sdram_pkg.all;

entity sdram_ctrl is
  generic (REFRESH_CYCLES : positive := 40);
  port (clk, rst_n : in std_logic;
        req, we : in std_logic;
        addr : in unsigned(11 downto 0);     -- bank(1) & row(6) & col(5)
        wdata : in std_logic_vector(15 downto 0);
        rdata : out std_logic_vector(15 downto 0);
        ack, ready : out std_logic;
        cmd : out cmd_t;
        ba : out std_logic;
        a : out std_logic_vector(10 downto 0);
        dq : inout std_logic_vector(15 downto 0));
end entity;

architecture rtl of sdram_ctrl is
  type state_t is (S_INIT_PRE, S_INIT_REF1, S_INIT_REF2, S_INIT_MRS, S_IDLE, S_REFRESH,
                   S_ACTIVATE, S_RW, S_CAS_WAIT, S_PRECHARGE, S_WAIT);
  signal state, after_wait : state_t := S_INIT_PRE;
  signal wait_cnt : natural range 0 to 7 := 0;
  signal ref_cnt : natural range 0 to REFRESH_CYCLES := 0;
  signal ref_due : boolean := false;
  signal drive : boolean := false;
  signal dq_out : std_logic_vector(15 downto 0);
  signal lat : natural range 0 to CAS_LAT + 1 := 0;
begin
  dq <= dq_out when drive else (others => 'Z');

  process (clk, rst_n)
    procedure go(c : cmd_t; nxt : state_t; cycles : natural) is
    begin
      cmd <= c;
      if cycles = 0 then
        state <= nxt;
      else
        wait_cnt <= cycles; after_wait <= nxt; state <= S_WAIT;
      end if;
    end procedure;
  begin
    if rst_n = '0' then
      state <= S_INIT_PRE; cmd <= C_NOP; ready <= '0'; ack <= '0'; drive <= false;
      ref_cnt <= 0; ref_due <= false;
    elsif rising_edge(clk) then
      cmd <= C_NOP; ack <= '0'; drive <= false;
      if ref_cnt = REFRESH_CYCLES - 1 then
        ref_cnt <= 0; ref_due <= true;
      else
        ref_cnt <= ref_cnt + 1;
      end if;
      case state is
        when S_INIT_PRE => a(10) <= '1'; go(C_PRE, S_INIT_REF1, 2);
        when S_INIT_REF1 => go(C_REF, S_INIT_REF2, 4);
        when S_INIT_REF2 => go(C_REF, S_INIT_MRS, 4);
        when S_INIT_MRS =>
          a <= "000" & "0" & "010" & "0" & "000";  -- CL=2, burst 1
          go(C_MRS, S_IDLE, 2);
        when S_IDLE =>
          ready <= '1';
          if ref_due then
            ref_due <= false; go(C_REF, S_IDLE, 4);
          elsif req = '1' then
            ba <= addr(11);
            a <= "00000" & std_logic_vector(addr(10 downto 5));
            go(C_ACT, S_RW, 1);
          end if;
        when S_RW =>
          a <= "000000" & std_logic_vector(addr(4 downto 0));
          if we = '1' then
            dq_out <= wdata; drive <= true;
            go(C_WRITE, S_PRECHARGE, 1);
          else
            lat <= CAS_LAT + 1;  -- command and data registers on both sides
            go(C_READ, S_CAS_WAIT, 0);
          end if;
        when S_CAS_WAIT =>
          if lat = 1 then
            rdata <= dq;
            state <= S_PRECHARGE;
          else
            lat <= lat - 1;
          end if;
        when S_PRECHARGE =>
          ack <= '1'; a(10) <= '0';
          go(C_PRE, S_IDLE, 1);
        when S_WAIT =>
          if wait_cnt = 1 then state <= after_wait; else wait_cnt <= wait_cnt - 1; end if;
        when others => state <= S_IDLE;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sdram_pkg.all;

entity sdram_model is
  port (clk : in std_logic; cmd : in cmd_t; ba : in std_logic;
        a : in std_logic_vector(10 downto 0); dq : inout std_logic_vector(15 downto 0);
        refreshes : out natural);
end entity;

architecture behav of sdram_model is
begin
  process (clk)
    type mem_t is array (0 to 2**12 - 1) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => (others => 'U'));
    type rows_t is array (std_logic range '0' to '1') of integer;
    variable open_row : rows_t := (others => -1);
    variable mode_set : boolean := false;
    variable pipe : integer := 0;
    variable pend_addr : natural;
    variable nref : natural := 0;
    variable b : std_logic;
  begin
    if rising_edge(clk) then
      dq <= (others => 'Z');
      if pipe > 0 then
        pipe := pipe - 1;
        if pipe = 0 then dq <= mem(pend_addr); end if;
      end if;
      b := ba;
      case cmd is
        when C_MRS =>
          assert open_row = (-1, -1) report "MRS with open rows" severity error;
          assert to_integer(unsigned(a(6 downto 4))) = CAS_LAT report "CAS latency mismatch" severity error;
          mode_set := true;
        when C_REF => nref := nref + 1; refreshes <= nref;
        when C_PRE =>
          if a(10) = '1' then open_row := (-1, -1); else open_row(b) := -1; end if;
        when C_ACT =>
          assert mode_set report "ACT before MRS" severity error;
          assert open_row(b) = -1 report "ACT on open bank" severity error;
          open_row(b) := to_integer(unsigned(a(5 downto 0)));
        when C_WRITE | C_READ =>
          assert open_row(b) >= 0 report "access to closed bank" severity error;
          pend_addr := to_integer(unsigned'(b & to_unsigned(open_row(b), 6) & unsigned(a(4 downto 0))));
          if cmd = C_WRITE then
            mem(pend_addr) := dq;
          else
            pipe := CAS_LAT - 1;
            if pipe = 0 then dq <= mem(pend_addr); end if;
          end if;
        when others => null;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sdram_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst_n : std_logic := '0';
  signal req, we, ack, ready, ba : std_logic := '0';
  signal addr : unsigned(11 downto 0);
  signal wdata, rdata, dq : std_logic_vector(15 downto 0);
  signal cmd : cmd_t;
  signal a : std_logic_vector(10 downto 0);
  signal refreshes : natural := 0;
  signal done : boolean := false;

  function addr_of(i : natural) return unsigned is
  begin
    return to_unsigned((i * 37 + 5) mod 4096, 12);
  end function;
begin
  clk <= not clk after 5 ns when not done;
  rst_n <= '1' after 23 ns;
  ctrl : entity work.sdram_ctrl port map (clk, rst_n, req, we, addr, wdata, rdata, ack, ready, cmd, ba, a, dq);
  mem : entity work.sdram_model port map (clk, cmd, ba, a, dq, refreshes);

  process
  begin
    wait until ready = '1';
    for pass in 0 to 1 loop
      for i in 0 to 11 loop
        wait until falling_edge(clk);
        req <= '1'; we <= '1' when pass = 0 else '0';
        addr <= addr_of(i);
        wdata <= std_logic_vector(to_unsigned(i * 1000 + 7, 16));
        wait until rising_edge(clk) and ack = '1';
        req <= '0';
        if pass = 1 then
          wait until falling_edge(clk);
          assert rdata = std_logic_vector(to_unsigned(i * 1000 + 7, 16))
            report "read " & integer'image(i) & " got " & to_hstring(rdata) severity error;
        end if;
      end loop;
    end loop;
    report "24 accesses done, refreshes seen: " & integer'image(refreshes);
    assert refreshes > 2 report "no periodic refresh" severity error;
    done <= true;
    wait;
  end process;
end architecture;
