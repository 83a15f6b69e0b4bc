library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

-- Registers: word 0 reads the ID, word 1 is read-only status, the others read back what was written;
-- a write to word 1 is a SLVERR; a write to the last word raises irq while it is non-zero.
architecture regs of axil_slave is
  type regs_t is array (0 to WORDS - 1) of data_t;
  signal regs : regs_t := (others => (others => '0'));
  signal writes : natural := 0;
begin
  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      s_out.awready <= '0';
      s_out.wready <= '0';
      s_out.arready <= '0';
      if rst = '1' then
        s_out <= S2M_IDLE;
        regs <= (others => (others => '0'));
      else
        if s_in.awvalid = '1' and s_in.wvalid = '1' and s_out.bvalid = '0' and s_out.awready = '0' then
          idx := to_integer(unsigned(s_in.awaddr(s_in.awaddr'high downto 2))) mod WORDS;
          s_out.awready <= '1';
          s_out.wready <= '1';
          s_out.bvalid <= '1';
          if idx = 1 then
            s_out.bresp <= RESP_SLVERR;
          else
            s_out.bresp <= RESP_OKAY;
            regs(idx) <= apply_strobe(regs(idx), s_in.wdata, s_in.wstrb);
            writes <= writes + 1;
          end if;
        elsif s_out.bvalid = '1' and s_in.bready = '1' then
          s_out.bvalid <= '0';
        end if;
        if s_in.arvalid = '1' and s_out.rvalid = '0' and s_out.arready = '0' then
          idx := to_integer(unsigned(s_in.araddr(s_in.araddr'high downto 2))) mod WORDS;
          s_out.arready <= '1';
          s_out.rvalid <= '1';
          s_out.rresp <= RESP_OKAY;
          case idx is
            when 0 => s_out.rdata <= std_logic_vector(to_unsigned(ID, 32));
            when 1 => s_out.rdata <= std_logic_vector(to_unsigned(writes, 32));
            when others => s_out.rdata <= regs(idx);
          end case;
        elsif s_out.rvalid = '1' and s_in.rready = '1' then
          s_out.rvalid <= '0';
        end if;
      end if;
    end if;
  end process;
  irq <= '1' when unsigned(regs(WORDS - 1)) /= 0 else '0';
end architecture;
