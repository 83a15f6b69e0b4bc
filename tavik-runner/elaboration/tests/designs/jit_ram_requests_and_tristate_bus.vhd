library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity ram is
  generic (AW : natural := 6; DW : natural := 16);
  port (clk : in std_logic; we : in std_logic; addr : in unsigned(AW - 1 downto 0);
        din : in std_logic_vector(DW - 1 downto 0); dout : out std_logic_vector(DW - 1 downto 0));
end;
architecture rtl of ram is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  signal mem : mem_t := (others => (others => 'U'));
begin
  process (clk) begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(addr)) <= din;
      end if;
      dout <= mem(to_integer(addr));
    end if;
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : unsigned(5 downto 0) := (others => '0');
  signal din, dout : std_logic_vector(15 downto 0);
  signal bus_s : std_logic_vector(7 downto 0);
  signal own : natural range 0 to 2 := 0;
  signal stop : boolean := false;
  type req_t is record
    write : boolean;
    a : natural range 0 to 63;
    d : std_logic_vector(15 downto 0);
  end record;
  type req_arr is array (natural range <>) of req_t;
  procedure do_req(signal we_s : out std_logic; signal a_s : out unsigned; signal d_s : out std_logic_vector;
                   signal c : in std_logic; r : req_t) is
  begin
    if r.write then we_s <= '1'; else we_s <= '0'; end if;
    a_s <= to_unsigned(r.a, a_s'length);
    d_s <= r.d;
    wait until rising_edge(c);
    we_s <= '0';
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.ram port map (clk, we, addr, din, dout);
  -- a tri-state bus with two drivers taking turns
  bus_s <= x"A5" when own = 1 else (others => 'Z');
  bus_s <= x"3C" when own = 2 else (others => 'Z');
  bus_s <= (others => 'L');
  process
    variable l : line;
    variable reqs : req_arr(0 to 23);
    variable x : unsigned(15 downto 0) := x"BEEF";
  begin
    for i in reqs'range loop
      x := x(14 downto 0) & (x(15) xor x(13) xor x(12) xor x(10));
      reqs(i) := (i < 12, (i * 5) mod 64, std_logic_vector(x));
      if i >= 12 then reqs(i).a := ((i - 12) * 5) mod 64; end if;
    end loop;
    for i in reqs'range loop
      do_req(we, addr, din, clk, reqs(i));
      wait for 1 ns;
      if not reqs(i).write then
        wait until rising_edge(clk);
        wait for 1 ns;
        write(l, string'("rd "));
        write(l, reqs(i).a);
        write(l, string'(" -> "));
        hwrite(l, dout);
        write(l, string'(" expect "));
        hwrite(l, reqs(i - 12).d);
        if dout /= reqs(i - 12).d then write(l, string'(" MISMATCH")); end if;
        writeline(output, l);
      end if;
    end loop;
    for k in 0 to 3 loop
      own <= k mod 3;
      wait for 1 ns;
      write(l, string'("bus ")); write(l, to_string(bus_s)); write(l, own);
      writeline(output, l);
    end loop;
    -- an address never written reads back as 'U'
    do_req(we, addr, din, clk, (false, 63, x"0000"));
    wait until rising_edge(clk);
    wait for 1 ns;
    write(l, string'("unwritten ")); write(l, to_string(dout)); writeline(output, l);
    stop <= true;
    wait;
  end process;
end;
