library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_if_pkg.all;

-- A memory that is busy READ_LATENCY cycles for a read and WRITE_LATENCY for a write.
entity mem_model is
  generic (
    READ_LATENCY  : positive := 4;
    WRITE_LATENCY : positive := 2;
    SIZE_LOG2     : positive := 12
  );
  port (
    clk    : in  std_logic;
    req    : in  mem_req_t;
    rsp    : out mem_rsp_t := (ready => '1', rvalid => '0', rdata => (others => '0'));
    reads  : out natural;
    writes : out natural
  );
end entity;

architecture behav of mem_model is
begin
  process (clk)
    type mem_t is array (0 to 2 ** SIZE_LOG2 - 1) of word_t;

    impure function init return mem_t is
      variable m : mem_t;
    begin
      for i in m'range loop
        m(i) := initial_word(i);
      end loop;
      return m;
    end function;

    variable mem     : mem_t := init;
    variable busy    : natural := 0;
    variable reading : boolean := false;
    variable addr    : natural;
    variable nr, nw  : natural := 0;
  begin
    if rising_edge(clk) then
      rsp.rvalid <= '0';
      if busy > 0 then
        busy := busy - 1;
        if busy = 0 then
          rsp.ready <= '1';
          if reading then
            rsp.rvalid <= '1';
            rsp.rdata  <= mem(addr);
          end if;
        end if;
      elsif req.valid = '1' then
        addr := to_integer(req.addr(SIZE_LOG2 - 1 downto 0));
        rsp.ready <= '0';
        if req.we = '1' then
          mem(addr) := req.wdata;
          reading := false;
          busy    := WRITE_LATENCY;
          nw      := nw + 1;
        else
          reading := true;
          busy    := READ_LATENCY;
          nr      := nr + 1;
        end if;
      end if;
      reads  <= nr;
      writes <= nw;
    end if;
  end process;
end architecture;
