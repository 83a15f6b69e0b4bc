library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library axi;
use axi.axil_pkg.all;

package bfm_pkg is
  procedure axil_write(signal clk : in std_logic; signal m : out axil_m2s_t; signal s : in axil_s2m_t;
    addr : natural; data : data_t; strb : std_logic_vector(3 downto 0) := "1111"; variable resp : out resp_t);
  procedure axil_read(signal clk : in std_logic; signal m : out axil_m2s_t; signal s : in axil_s2m_t;
    addr : natural; variable data : out data_t; variable resp : out resp_t);
  function resp_image(r : resp_t) return string;
end package;

package body bfm_pkg is
  procedure axil_write(signal clk : in std_logic; signal m : out axil_m2s_t; signal s : in axil_s2m_t;
    addr : natural; data : data_t; strb : std_logic_vector(3 downto 0) := "1111"; variable resp : out resp_t) is
    variable guard : natural := 0;
  begin
    m.awaddr <= std_logic_vector(to_unsigned(addr, ADDR_W));
    m.awvalid <= '1';
    m.wdata <= data;
    m.wstrb <= strb;
    m.wvalid <= '1';
    m.bready <= '1';
    loop
      wait until rising_edge(clk);
      exit when s.awready = '1';
      guard := guard + 1;
      assert guard < 100 report "write address timeout" severity failure;
    end loop;
    m.awvalid <= '0';
    m.wvalid <= '0';
    while s.bvalid /= '1' loop
      wait until rising_edge(clk);
    end loop;
    resp := s.bresp;
    wait until rising_edge(clk);
    m.bready <= '0';
  end procedure;

  procedure axil_read(signal clk : in std_logic; signal m : out axil_m2s_t; signal s : in axil_s2m_t;
    addr : natural; variable data : out data_t; variable resp : out resp_t) is
    variable guard : natural := 0;
  begin
    m.araddr <= std_logic_vector(to_unsigned(addr, ADDR_W));
    m.arvalid <= '1';
    m.rready <= '1';
    loop
      wait until rising_edge(clk);
      exit when s.arready = '1';
      guard := guard + 1;
      assert guard < 100 report "read address timeout" severity failure;
    end loop;
    m.arvalid <= '0';
    while s.rvalid /= '1' loop
      wait until rising_edge(clk);
    end loop;
    data := s.rdata;
    resp := s.rresp;
    wait until rising_edge(clk);
    m.rready <= '0';
  end procedure;

  function resp_image(r : resp_t) return string is
  begin
    case r is
      when "00" => return "OKAY";
      when "01" => return "EXOKAY";
      when "10" => return "SLVERR";
      when "11" => return "DECERR";
      when others => return "?";
    end case;
  end function;
end package body;
