-- A bus-functional-model package: the bus is a record of signals driven through procedures with
-- signal parameters of record type, transactions are records returned through out parameters,
-- a transcript is written with justify, and the bench stops with std.env.stop.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package bfm_pkg is
  type bus_req_t is record
    addr : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(15 downto 0);
    we, valid : std_logic;
  end record;
  type bus_rsp_t is record
    rdata : std_logic_vector(15 downto 0);
    ready, err : std_logic;
  end record;
  constant REQ_IDLE : bus_req_t := (addr => (others => '0'), wdata => (others => '0'), we => '0', valid => '0');

  type txn_kind_t is (rd, wr);
  type txn_t is record
    kind : txn_kind_t;
    addr : natural;
    data : std_logic_vector(15 downto 0);
    error : boolean;
    cycles : natural;
  end record;

  procedure bus_write(signal clk : in std_logic; signal req : out bus_req_t; signal rsp : in bus_rsp_t;
                      addr : natural; data : std_logic_vector(15 downto 0); variable txn : out txn_t);
  procedure bus_read(signal clk : in std_logic; signal req : out bus_req_t; signal rsp : in bus_rsp_t;
                     addr : natural; variable txn : out txn_t);
  procedure transcript(txn : txn_t);
end package;

package body bfm_pkg is
  procedure bus_access(signal clk : in std_logic; signal req : out bus_req_t; signal rsp : in bus_rsp_t;
                       kind : txn_kind_t; addr : natural; data : std_logic_vector(15 downto 0);
                       variable txn : out txn_t) is
    variable waited : natural := 0;
    variable r : bus_req_t := (addr => std_logic_vector(to_unsigned(addr, 8)), wdata => data, we => '0', valid => '1');
  begin
    if kind = wr then
      r.we := '1';
    end if;
    req <= r;
    loop
      wait until rising_edge(clk);
      waited := waited + 1;
      exit when rsp.ready = '1';
    end loop;
    txn := (kind => kind, addr => addr, data => data, error => rsp.err = '1', cycles => waited);
    if kind = rd then
      txn.data := rsp.rdata;
    end if;
    req <= REQ_IDLE;
  end procedure;

  procedure bus_write(signal clk : in std_logic; signal req : out bus_req_t; signal rsp : in bus_rsp_t;
                      addr : natural; data : std_logic_vector(15 downto 0); variable txn : out txn_t) is
  begin
    bus_access(clk, req, rsp, wr, addr, data, txn);
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal req : out bus_req_t; signal rsp : in bus_rsp_t;
                     addr : natural; variable txn : out txn_t) is
  begin
    bus_access(clk, req, rsp, rd, addr, (others => '0'), txn);
  end procedure;

  procedure transcript(txn : txn_t) is
    variable l : line;
  begin
    write(l, justify(time'image(now), right, 14));
    write(l, justify(txn_kind_t'image(txn.kind), right, 4));
    write(l, justify("@" & to_hstring(to_unsigned(txn.addr, 8)), left, 5));
    write(l, justify(to_hstring(txn.data), right, 6));
    write(l, justify(integer'image(txn.cycles) & "cy", right, 6));
    if txn.error then
      write(l, string'("  ERR"));
    end if;
    writeline(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bfm_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal req : bus_req_t := REQ_IDLE;
  signal rsp : bus_rsp_t := (rdata => (others => '0'), ready => '0', err => '0');
begin
  clk <= not clk after 5 ns;

  -- a register file of eight words with wait states on odd addresses and an error above 7
  slave : process
    type regs_t is array (0 to 7) of std_logic_vector(15 downto 0);
    variable regs : regs_t := (others => x"0000");
    variable a : natural;
  begin
    wait until rising_edge(clk);
    rsp.ready <= '0';
    if req.valid = '1' and rsp.ready = '0' then
      a := to_integer(unsigned(req.addr));
      if a mod 2 = 1 then
        wait until rising_edge(clk);
        wait until rising_edge(clk);
      end if;
      rsp.err <= '1' when a > 7 else '0';
      if a <= 7 then
        if req.we = '1' then
          regs(a) := req.wdata;
        end if;
        rsp.rdata <= regs(a);
      else
        rsp.rdata <= x"BAD0";
      end if;
      rsp.ready <= '1';
    end if;
  end process;

  bench : process
    variable txn : txn_t;
    variable errors : natural := 0;
  begin
    wait until rising_edge(clk);
    for i in 0 to 3 loop
      bus_write(clk, req, rsp, i, std_logic_vector(to_unsigned(16#1111# * (i + 1), 16)), txn);
      transcript(txn);
    end loop;
    for i in 3 downto 0 loop
      bus_read(clk, req, rsp, i, txn);
      transcript(txn);
      if txn.data /= std_logic_vector(to_unsigned(16#1111# * (i + 1), 16)) then
        errors := errors + 1;
      end if;
    end loop;
    bus_read(clk, req, rsp, 9, txn);
    transcript(txn);
    assert txn.error report "address 9 must fail" severity error;
    report "errors " & integer'image(errors) & ", stopping";
    std.env.stop;
    report "after stop" severity failure;
    wait;
  end process;
end architecture;
