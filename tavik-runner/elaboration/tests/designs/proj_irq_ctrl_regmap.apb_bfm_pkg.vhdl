library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.reg_pkg.all;

package apb_bfm_pkg is
  procedure apb_write(
    constant addr : in  natural;
    constant data : in  word_t;
    signal clk    : in  std_logic;
    signal req    : out apb_req_t;
    signal rsp    : in  apb_rsp_t;
    variable err  : out boolean);

  procedure apb_read(
    constant addr : in  natural;
    variable data : out word_t;
    signal clk    : in  std_logic;
    signal req    : out apb_req_t;
    signal rsp    : in  apb_rsp_t;
    variable err  : out boolean);
end package;

package body apb_bfm_pkg is
  procedure apb_access(
    constant write : in  boolean;
    constant addr  : in  natural;
    constant wdata : in  word_t;
    variable rdata : out word_t;
    signal clk     : in  std_logic;
    signal req     : out apb_req_t;
    signal rsp     : in  apb_rsp_t;
    variable err   : out boolean) is
    variable dir : std_logic;
  begin
    dir := '1' when write else '0';
    req <= (psel => '1', penable => '0', pwrite => dir,
            paddr => to_unsigned(addr, 12), pwdata => wdata);
    wait until rising_edge(clk);
    req.penable <= '1';
    wait until rising_edge(clk) and rsp.pready = '1';
    rdata := rsp.prdata;
    err   := rsp.pslverr = '1';
    req   <= APB_IDLE;
  end procedure;

  procedure apb_write(
    constant addr : in  natural;
    constant data : in  word_t;
    signal clk    : in  std_logic;
    signal req    : out apb_req_t;
    signal rsp    : in  apb_rsp_t;
    variable err  : out boolean) is
    variable unused : word_t;
  begin
    apb_access(true, addr, data, unused, clk, req, rsp, err);
  end procedure;

  procedure apb_read(
    constant addr : in  natural;
    variable data : out word_t;
    signal clk    : in  std_logic;
    signal req    : out apb_req_t;
    signal rsp    : in  apb_rsp_t;
    variable err  : out boolean) is
  begin
    apb_access(false, addr, x"00000000", data, clk, req, rsp, err);
  end procedure;
end package body;
