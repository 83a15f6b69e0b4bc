library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

-- A RAM with a read latency of LATENCY cycles, kept in a process variable.
architecture ram of axil_slave is
  constant LATENCY : positive := 2;
begin
  process (clk)
    type mem_t is array (0 to WORDS - 1) of data_t;
    variable mem : mem_t := (others => x"A5A5A5A5");
    variable wait_count : natural := 0;
    variable raddr : natural;
    variable pending : boolean := false;
  begin
    if rising_edge(clk) then
      s_out.awready <= '0';
      s_out.wready <= '0';
      s_out.arready <= '0';
      if rst = '1' then
        s_out <= S2M_IDLE;
        pending := false;
      else
        if s_in.awvalid = '1' and s_in.wvalid = '1' and s_out.bvalid = '0' and s_out.awready = '0' then
          mem(to_integer(unsigned(s_in.awaddr(s_in.awaddr'high downto 2))) mod WORDS) :=
            apply_strobe(mem(to_integer(unsigned(s_in.awaddr(s_in.awaddr'high downto 2))) mod WORDS),
            s_in.wdata, s_in.wstrb);
          s_out.awready <= '1';
          s_out.wready <= '1';
          s_out.bvalid <= '1';
          s_out.bresp <= RESP_OKAY;
        elsif s_out.bvalid = '1' and s_in.bready = '1' then
          s_out.bvalid <= '0';
        end if;
        if s_in.arvalid = '1' and not pending and s_out.rvalid = '0' and s_out.arready = '0' then
          raddr := to_integer(unsigned(s_in.araddr(s_in.araddr'high downto 2))) mod WORDS;
          pending := true;
          wait_count := LATENCY;
        elsif pending then
          wait_count := wait_count - 1;
          if wait_count = 0 then
            pending := false;
            s_out.arready <= '1';
            s_out.rvalid <= '1';
            s_out.rdata <= mem(raddr);
            s_out.rresp <= RESP_OKAY;
          end if;
        elsif s_out.rvalid = '1' and s_in.rready = '1' then
          s_out.rvalid <= '0';
        end if;
      end if;
    end if;
  end process;
  irq <= '0';
end architecture;
