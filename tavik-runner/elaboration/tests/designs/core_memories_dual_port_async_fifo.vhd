-- Memories as FPGA cores write them, in a library of their own: a simple dual-port RAM whose
-- read-during-write behaviour a string generic picks in an if-generate, a true dual-port RAM on two
-- clocks through a VHDL-93 shared variable loaded from a raw binary file (file of character) at
-- elaboration, and an asynchronous FIFO with gray-coded pointers crossing through synchroniser
-- chains. The bench writes the binary image first and runs both clock domains.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library memlib;
use memlib.mem_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant INIT_NAME : string := "ram_init.bin";

  -- the image the dual-port RAM loads: byte i holds (7 * i + 3) mod 256
  impure function write_image(name : string; n : natural) return boolean is
    file f : byte_file_t open write_mode is name;
  begin
    for i in 0 to n - 1 loop
      write(f, character'val((7 * i + 3) mod 256));
    end loop;
    return true;
  end function;
  constant IMAGE_WRITTEN : boolean := write_image(INIT_NAME, 40);

  signal clk, clka, clkb : std_logic := '0';
  signal stop : boolean := false;

  -- the two single-clock RAMs
  signal we : std_logic := '0';
  signal waddr, raddr : std_logic_vector(3 downto 0) := (others => '0');
  signal wdata, rd_rf, rd_wf : std_logic_vector(7 downto 0);

  -- the true dual-port RAM
  signal wea, web : std_logic := '0';
  signal addra, addrb : std_logic_vector(4 downto 0) := (others => '0');
  signal dina, dinb, douta, doutb : std_logic_vector(7 downto 0) := (others => '0');

  -- the FIFO
  signal wrst, rrst : std_logic := '1';
  signal wen, ren, full, empty : std_logic := '0';
  signal fifo_in, fifo_out : std_logic_vector(11 downto 0) := (others => '0');
  signal ram_done, fifo_done : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  clka <= not clka after 4 ns when not stop;
  clkb <= not clkb after 7 ns when not stop;

  u_rf : entity memlib.sdp_ram
    generic map (ADDR_W => 4, DATA_W => 8, RDW_MODE => "READ_FIRST")
    port map (clk, we, waddr, wdata, raddr, rd_rf);
  u_wf : entity memlib.sdp_ram
    generic map (ADDR_W => 4, DATA_W => 8, RDW_MODE => "WRITE_FIRST")
    port map (clk => clk, we => we, waddr => waddr, wdata => wdata, raddr => raddr, rdata => rd_wf);

  u_tdp : entity memlib.tdp_ram
    generic map (ADDR_W => 5, INIT_FILE => INIT_NAME)
    port map (clka, clkb, wea, web, addra, addrb, dina, dinb, douta, doutb);

  u_fifo : entity memlib.async_fifo
    generic map (DEPTH => 8, DATA_W => 12, SYNC_STAGES => 2)
    port map (wclk => clka, wrst => wrst, wen => wen, wdata => fifo_in, full => full,
      rclk => clkb, rrst => rrst, ren => ren, rdata => fifo_out, empty => empty);

  ram_test : process
  begin
    -- read during write on one clock
    wait until rising_edge(clk);
    we <= '1'; waddr <= x"3"; raddr <= x"3"; wdata <= x"5A";
    wait until rising_edge(clk);
    we <= '1'; waddr <= x"3"; raddr <= x"3"; wdata <= x"A5";
    wait until rising_edge(clk);
    wait for 1 ns;
    assert rd_rf = x"5A" report "read-first gave " & to_hstring(rd_rf) severity error;
    assert rd_wf = x"A5" report "write-first gave " & to_hstring(rd_wf) severity error;
    we <= '0';
    wait until rising_edge(clk);
    wait for 1 ns;
    assert rd_rf = x"A5" and rd_wf = x"A5" report "the written word did not stay" severity error;

    -- the image, through both ports
    for i in 0 to 31 loop
      addra <= std_logic_vector(to_unsigned(i, 5));
      addrb <= std_logic_vector(to_unsigned(31 - i, 5));
      wait until rising_edge(clka);
      wait until rising_edge(clkb);
      wait for 1 ns;
      assert to_integer(unsigned(douta)) = (7 * i + 3) mod 256
        report "port A word " & integer'image(i) & " is " & to_hstring(douta) severity error;
      assert to_integer(unsigned(doutb)) = (7 * (31 - i) + 3) mod 256
        report "port B word " & integer'image(31 - i) & " is " & to_hstring(doutb) severity error;
    end loop;
    -- written on A, read on B
    wait until rising_edge(clka);
    addra <= "00101"; dina <= x"C3"; wea <= '1';
    wait until rising_edge(clka);
    wea <= '0';
    addrb <= "00101";
    wait until rising_edge(clkb);
    wait until rising_edge(clkb);
    assert doutb = x"C3" report "port B does not see port A's write: " & to_hstring(doutb) severity error;
    -- port B reads the old word in the cycle it writes
    web <= '1'; dinb <= x"3C";
    wait until rising_edge(clkb);
    web <= '0';
    wait for 1 ns;
    assert doutb = x"C3" report "port B is not read-first" severity error;
    wait until rising_edge(clkb);
    wait for 1 ns;
    assert doutb = x"3C" report "port B lost its write" severity error;
    ram_done <= true;
    wait;
  end process;

  fifo_writer : process
    variable n : natural := 0;
    variable stalls : natural := 0;
  begin
    wait for 30 ns;
    wrst <= '0';
    wait until rising_edge(clka);
    while n < 60 loop
      fifo_in <= std_logic_vector(to_unsigned(n * 37 mod 4096, 12));
      wen <= '1';
      wait until rising_edge(clka);
      if full = '0' then
        n := n + 1;
      else
        stalls := stalls + 1;
      end if;
    end loop;
    wen <= '0';
    report "writer done, stalled " & integer'image(stalls) & " cycles";
    assert stalls > 0 report "the FIFO never filled" severity error;
    wait;
  end process;

  fifo_reader : process
    variable n : natural := 0;
  begin
    wait for 30 ns;
    rrst <= '0';
    -- start late so that the FIFO fills up
    wait for 200 ns;
    while n < 60 loop
      wait until rising_edge(clkb);
      if empty = '0' then
        assert fifo_out = std_logic_vector(to_unsigned(n * 37 mod 4096, 12))
          report "word " & integer'image(n) & " is " & to_hstring(fifo_out) severity error;
        ren <= '1';
        n := n + 1;
        wait until rising_edge(clkb);
        ren <= '0';
      end if;
    end loop;
    wait until rising_edge(clkb);
    wait until rising_edge(clkb);
    wait until rising_edge(clkb);
    wait until rising_edge(clkb);
    assert empty = '1' report "the FIFO is not empty at the end" severity error;
    fifo_done <= true;
    wait;
  end process;

  finish : process
  begin
    wait until ram_done and fifo_done;
    report "memories checked at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
