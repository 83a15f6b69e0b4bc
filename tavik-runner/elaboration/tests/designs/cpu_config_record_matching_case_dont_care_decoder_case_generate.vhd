library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package core_cfg_pkg is
  type bus_cfg_t is record
    base : unsigned(31 downto 0);
    size : natural;
  end record;
  type bus_cfg_array_t is array (natural range <>) of bus_cfg_t;
  type core_cfg_t is record
    name       : string(1 to 6);
    harts      : positive;
    mem_map    : bus_cfg_array_t(0 to 2);
    isa_ext    : std_ulogic_vector(25 downto 0);
    fast_shift : boolean;
  end record;
  constant core_cfg_c : core_cfg_t := (
    name    => "tinyrv",
    harts   => 1,
    mem_map => (0 => (base => x"0000_0000", size => 16#4000#),
                1 => (base => x"8000_0000", size => 16#2000#),
                2 => (base => x"FFFF_0000", size => 256)),
    isa_ext => (8 => '1', 12 => '1', 2 => '1', others => '0'), -- I, M, C
    fast_shift => false);
  function ext_letters_f(ext : std_ulogic_vector(25 downto 0)) return string;
  type dec_class_t is (CLS_ALU, CLS_LOAD, CLS_STORE, CLS_BRANCH, CLS_JUMP, CLS_SYS, CLS_ILLEGAL);
  function decode_f(instr : std_ulogic_vector(31 downto 0)) return dec_class_t;
end package;

package body core_cfg_pkg is
  function ext_letters_f(ext : std_ulogic_vector(25 downto 0)) return string is
    variable s : string(1 to 26);
    variable n : natural := 0;
  begin
    for i in 0 to 25 loop
      if ext(i) = '1' then
        n := n + 1;
        s(n) := character'val(character'pos('A') + i);
      end if;
    end loop;
    return s(1 to n);
  end function;

  function decode_f(instr : std_ulogic_vector(31 downto 0)) return dec_class_t is
    alias opcode : std_ulogic_vector(6 downto 0) is instr(6 downto 0);
  begin
    case? opcode is
      when "0-10011" => return CLS_ALU;   -- OP and OP-IMM
      when "0110111" | "0010111" => return CLS_ALU; -- LUI, AUIPC
      when "0000011" => return CLS_LOAD;
      when "0100011" => return CLS_STORE;
      when "1100011" => return CLS_BRANCH;
      when "110-111" => return CLS_JUMP;  -- JAL, JALR
      when "1110011" => return CLS_SYS;
      when others => return CLS_ILLEGAL;
    end case?;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_cfg_pkg.all;
entity addr_dec is
  generic (CFG : core_cfg_t);
  port (addr_i : in std_ulogic_vector(31 downto 0); sel_o : out std_ulogic_vector(CFG.mem_map'range));
end entity;
architecture rtl of addr_dec is
begin
  gen_dec : for i in CFG.mem_map'range generate
    constant lo : unsigned(31 downto 0) := CFG.mem_map(i).base;
    constant hi : unsigned(31 downto 0) := CFG.mem_map(i).base + CFG.mem_map(i).size;
  begin
    sel_o(i) <= '1' when unsigned(addr_i) >= lo and unsigned(addr_i) < hi else '0';
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_cfg_pkg.all;
entity shifter is
  generic (FAST : boolean);
  port (clk : in std_ulogic; start : in std_ulogic; din : in unsigned(31 downto 0); amt : in natural range 0 to 31;
        dout : out unsigned(31 downto 0); done : out std_ulogic);
end entity;
architecture rtl of shifter is
  type impl_t is (BARREL, SERIAL);
  constant impl_c : impl_t := impl_t'val(boolean'pos(not FAST));
begin
  gen_impl : case impl_c generate
    when BARREL =>
      process(clk)
      begin
        if rising_edge(clk) then
          done <= start;
          if start = '1' then dout <= shift_left(din, amt); end if;
        end if;
      end process;
    when SERIAL =>
      process(clk)
        variable cnt : natural range 0 to 31 := 0;
        variable busy : boolean := false;
        variable acc : unsigned(31 downto 0);
      begin
        if rising_edge(clk) then
          done <= '0';
          if start = '1' and not busy then
            acc := din; cnt := amt; busy := true;
          elsif busy then
            if cnt = 0 then
              busy := false; dout <= acc; done <= '1';
            else
              acc := acc(30 downto 0) & '0'; cnt := cnt - 1;
            end if;
          end if;
        end if;
      end process;
  end generate gen_impl;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_cfg_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal addr : std_ulogic_vector(31 downto 0);
  signal sel : std_ulogic_vector(0 to 2);
  signal start, done : std_ulogic := '0';
  signal din, dout : unsigned(31 downto 0);
  signal amt : natural range 0 to 31;
  type instr_list_t is array (positive range <>) of std_ulogic_vector(31 downto 0);
  constant instrs : instr_list_t := (x"00500093", x"002081b3", x"0000a103", x"0020a223",
                                     x"00208463", x"008000ef", x"00000073", x"ffffffff", x"123452b7");
begin
  clk <= not clk after 5 ns;
  dec : entity work.addr_dec generic map (CFG => core_cfg_c) port map (addr, sel);
  sh : entity work.shifter generic map (FAST => core_cfg_c.fast_shift)
    port map (clk, start, din, amt, dout, done);
  process
    variable cls : dec_class_t;
  begin
    report "core " & core_cfg_c.name & " ext=" & ext_letters_f(core_cfg_c.isa_ext)
      & " ram1 size=" & integer'image(core_cfg_c.mem_map(1).size);
    for i in instrs'range loop
      cls := decode_f(instrs(i));
      report to_hstring(instrs(i)) & " -> " & dec_class_t'image(cls);
    end loop;
    addr <= x"0000_3FFC"; wait for 1 ns;
    assert sel = "100" report "sel " & to_string(sel) severity error;
    addr <= x"8000_1000"; wait for 1 ns;
    assert sel = "010" report "sel " & to_string(sel) severity error;
    addr <= x"FFFF_0100"; wait for 1 ns;
    report "sel at FFFF0100 = " & to_string(sel);
    wait until rising_edge(clk);
    din <= x"0000_0003"; amt <= 5; start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    wait until rising_edge(clk) and done = '1';
    report "shift result " & to_hstring(dout) & " at " & time'image(now);
    assert dout = 96 severity failure;
    std.env.finish(0);
  end process;
end architecture;
