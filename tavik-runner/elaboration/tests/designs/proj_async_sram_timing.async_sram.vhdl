library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sram_timing_pkg.all;

-- An asynchronous SRAM model with timing checks. A read shows X from tOH after an address change until
-- tAA; a write takes the data at the rising edge of we_n, and stores X when the pulse, the data setup or
-- the address setup is too short, or when the data moves within tDH after the edge.
entity async_sram is
  generic (
    NAME   : string := "sram";
    TIMING : sram_timing_t := SRAM_25NS;
    ADDR_W : positive := 8
  );
  port (
    addr       : in    std_logic_vector(ADDR_W - 1 downto 0);
    data       : inout std_logic_vector(15 downto 0);
    ce_n       : in    std_logic;
    oe_n       : in    std_logic;
    we_n       : in    std_logic;
    violations : out   natural := 0
  );
end entity;

architecture behav of async_sram is
  type mem_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(15 downto 0);
  signal mem      : mem_t := (others => (others => 'U'));
  signal n_write  : natural := 0;
  signal n_hold   : natural := 0;
  -- The hold check asks the write process, the only one to drive the memory, to spoil a word.
  signal spoil_n    : natural := 0;
  signal spoil_addr : std_logic_vector(ADDR_W - 1 downto 0);
  constant T      : sram_timing_t := TIMING;
begin
  violations <= n_write + n_hold;

  read_path : process (addr, ce_n, oe_n, we_n, mem)
  begin
    if ce_n = '0' and oe_n = '0' and we_n = '1' then
      if addr'event then
        data <= transport (others => 'X') after T.t_oh;
      end if;
      if is_x(addr) then
        data <= transport (others => 'X') after T.t_aa;
      elsif addr'event then
        data <= transport mem(to_integer(unsigned(addr))) after T.t_aa;
      else
        data <= transport mem(to_integer(unsigned(addr))) after T.t_oe;
      end if;
    else
      data <= transport (others => 'Z') after T.t_hz;
    end if;
  end process;

  write_path : process (we_n, spoil_n)
    variable fall_t : time := 0 ns;
    variable width  : time;
    variable ok     : boolean;
    variable n      : natural := 0;
  begin
    if spoil_n'event then
      mem(to_integer(unsigned(spoil_addr))) <= (others => 'X');
    end if;
    if falling_edge(we_n) then
      fall_t := now;
    elsif rising_edge(we_n) and ce_n = '0' then
      width := now - fall_t;
      ok := true;
      if width < T.t_wp then
        report NAME & ": write pulse " & time'image(width) & " shorter than " & time'image(T.t_wp) severity warning;
        ok := false;
      end if;
      if data'last_event < T.t_ds then
        report NAME & ": data setup " & time'image(data'last_event) & " shorter than " & time'image(T.t_ds)
          severity warning;
        ok := false;
      end if;
      if addr'last_event < T.t_aw then
        report NAME & ": address setup " & time'image(addr'last_event) & " shorter than " & time'image(T.t_aw)
          severity warning;
        ok := false;
      end if;
      if is_x(addr) then
        report NAME & ": write to an unknown address" severity warning;
      elsif ok then
        mem(to_integer(unsigned(addr))) <= data;
      else
        mem(to_integer(unsigned(addr))) <= (others => 'X');
        n := n + 1;
        n_write <= n;
      end if;
    end if;
  end process;

  hold_check : process
    variable a : std_logic_vector(ADDR_W - 1 downto 0);
    variable n : natural := 0;
  begin
    wait until rising_edge(we_n) and ce_n = '0';
    a := addr;
    if T.t_dh > 0 ns then
      wait for T.t_dh;
      if data'last_event <= T.t_dh and not is_x(a) then
        report NAME & ": data moved " & time'image(T.t_dh - data'last_event) & " after the write pulse, within "
          & "the hold time " & time'image(T.t_dh) severity warning;
        spoil_addr <= a;
        spoil_n    <= spoil_n + 1;
        n := n + 1;
        n_hold <= n;
      end if;
    end if;
  end process;
end architecture;
