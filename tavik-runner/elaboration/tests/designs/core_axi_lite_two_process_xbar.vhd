-- An AXI-lite fabric as open-source cores write it: nested channel records, arrays of them as ports
-- sized by the base and mask generics' own range (1 to 3), a two-process interconnect with a
-- registered state record that answers DECERR for unmapped addresses, and a register slave with byte
-- strobes and read-only registers that answer SLVERR, driven by a bench of write and read procedures.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library axi;
use axi.axi_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant BASES : addr_array_t(1 to 3) := (x"4000_0000", x"4000_1000", x"8000_0000");
  constant MASKS : addr_array_t(1 to 3) := (x"FFFF_F000", x"FFFF_F000", x"F000_0000");
  signal clk : std_logic := '0';
  signal resetn : std_logic := '0';
  signal m_in : axi_m2s_t := AXI_M2S_IDLE;
  signal m_out : axi_s2m_t;
  signal s_out : axi_m2s_array_t(1 to 3);
  signal s_in : axi_s2m_array_t(1 to 3);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  resetn <= '1' after 22 ns;

  xbar : entity axi.axi_xbar
    generic map (SLAVE_BASE => BASES, SLAVE_MASK => MASKS)
    port map (clk => clk, resetn => resetn, m_in => m_in, m_out => m_out, s_out => s_out, s_in => s_in);

  g_regs : for i in 1 to 2 generate
    regs : entity axi.axi_regs
      generic map (N_REGS => 4 + i, RO_FIRST => 2 + i, RO_VALUE => x"1D00_0000" or std_logic_vector(to_unsigned(i * 256, 32)))
      port map (clk => clk, resetn => resetn, s_in => s_out(i), s_out => s_in(i));
  end generate;
  big : entity axi.axi_regs
    generic map (N_REGS => 16, RO_FIRST => 16)
    port map (clk, resetn, s_out(3), s_in(3));

  master : process
    variable errors : natural := 0;

    procedure axi_write(addr : addr_t; data : data_t; strb : std_logic_vector(3 downto 0); expect : resp_t) is
      variable aw_ok, w_ok : boolean := false;
    begin
      m_in.aw <= (valid => '1', addr => addr, prot => "000");
      m_in.w <= (valid => '1', data => data, strb => strb);
      m_in.b_ready <= '1';
      loop
        wait until rising_edge(clk);
        if m_out.aw_ready = '1' and m_in.aw.valid = '1' then
          aw_ok := true;
          m_in.aw.valid <= '0';
        end if;
        if m_out.w_ready = '1' and m_in.w.valid = '1' then
          w_ok := true;
          m_in.w.valid <= '0';
        end if;
        if m_out.b.valid = '1' then
          if m_out.b.resp /= expect then
            report "write " & to_hstring(addr) & ": response " & to_string(m_out.b.resp) & ", expected "
              & to_string(expect) severity error;
            errors := errors + 1;
          end if;
          exit;
        end if;
      end loop;
      assert aw_ok and w_ok report "write response before both channels were taken" severity error;
      m_in.b_ready <= '0';
      m_in.aw.valid <= '0';
      m_in.w.valid <= '0';
      wait until rising_edge(clk);
    end procedure;

    procedure axi_read(addr : addr_t; expect : data_t; expect_resp : resp_t := RESP_OKAY) is
    begin
      m_in.ar <= (valid => '1', addr => addr, prot => "000");
      m_in.r_ready <= '1';
      loop
        wait until rising_edge(clk);
        if m_out.ar_ready = '1' then
          m_in.ar.valid <= '0';
        end if;
        exit when m_out.r.valid = '1';
      end loop;
      if m_out.r.data /= expect or m_out.r.resp /= expect_resp then
        report "read " & to_hstring(addr) & ": " & to_hstring(m_out.r.data) & "/" & to_string(m_out.r.resp)
          & ", expected " & to_hstring(expect) & "/" & to_string(expect_resp) severity error;
        errors := errors + 1;
      end if;
      m_in.r_ready <= '0';
      m_in.ar.valid <= '0';
      wait until rising_edge(clk);
    end procedure;
  begin
    wait until resetn = '1';
    wait until rising_edge(clk);
    axi_write(x"4000_0000", x"CAFE_F00D", "1111", RESP_OKAY);
    axi_write(x"4000_0004", x"1234_5678", "0101", RESP_OKAY);
    axi_write(x"4000_000C", x"FFFF_FFFF", "1111", RESP_SLVERR);
    axi_write(x"4000_1010", x"0000_0042", "0001", RESP_SLVERR);
    axi_write(x"4000_1008", x"AAAA_5555", "1100", RESP_OKAY);
    axi_write(x"8123_0030", x"0BAD_CAFE", "1111", RESP_OKAY);
    axi_write(x"2000_0000", x"0000_0000", "1111", RESP_DECERR);
    axi_read(x"4000_0000", x"CAFE_F00D");
    axi_read(x"4000_0004", x"0034_0078");
    axi_read(x"4000_000C", x"1D00_0103");
    axi_read(x"4000_1010", x"1D00_0204");
    axi_read(x"4000_1008", x"AAAA_0000");
    axi_read(x"8000_0030", x"0BAD_CAFE");
    axi_read(x"C000_0000", x"BADA_DD00", RESP_DECERR);
    report "AXI checks done, " & integer'image(errors) & " errors";
    assert errors = 0 severity failure;
    stop <= true;
    wait;
  end process;
end architecture;
