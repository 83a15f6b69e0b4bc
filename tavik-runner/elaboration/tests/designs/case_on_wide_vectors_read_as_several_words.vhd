-- Case statements on wide vectors read as several words: a register map decoded on a 16-bit address, an
-- opcode match on 32-bit instruction words whose choices share their leading bytes, a 64-element and a
-- 65-element selector, and metavalues and '-' in the selectors (only a choice of the same literal takes them).
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  signal addr : std_logic_vector(15 downto 0) := x"0000";
  signal rdata : std_logic_vector(7 downto 0);
  function decode(i : std_logic_vector(31 downto 0)) return string is
  begin
    case i is
      when x"00000013" => return "nop";
      when x"00100073" => return "ebreak";
      when x"00000073" => return "ecall";
      when x"0000000F" => return "fence";
      when x"30200073" => return "mret";
      when x"10500073" => return "wfi";
      when x"0000-0-0" => return "dash";
      when x"00000008" | x"00000009" => return "pair";
      when x"FFFFFFFF" => return "ones";
      when x"8000000X" => return "xvalue";
      when others => return "other";
    end case;
  end function;
  function wide64(v : std_logic_vector(63 downto 0)) return integer is
  begin
    case v is
      when x"0000000000000000" => return 0;
      when x"8000000000000000" => return 1;
      when x"0000000000000001" => return 2;
      when x"FFFFFFFFFFFFFFFF" => return 3;
      when x"7FFFFFFFFFFFFFFF" => return 4;
      when others => return -1;
    end case;
  end function;
  function wide65(v : std_logic_vector(64 downto 0)) return integer is
  begin
    case v is
      when '0' & x"0000000000000000" => return 0;
      when '1' & x"0000000000000000" => return 1;
      when others => return -1;
    end case;
  end function;
begin
  process (addr) begin
    case addr is
      when x"0000" => rdata <= x"11"; when x"0004" => rdata <= x"22"; when x"0008" => rdata <= x"33";
      when x"000C" => rdata <= x"44"; when x"0010" => rdata <= x"55"; when x"0014" => rdata <= x"66";
      when x"0100" => rdata <= x"77"; when x"0104" => rdata <= x"88"; when x"1000" => rdata <= x"99";
      when x"1004" => rdata <= x"AA"; when x"FFFC" => rdata <= x"BB"; when x"8000" => rdata <= x"CC";
      when others => rdata <= x"00";
    end case;
  end process;
  process
    type words_t is array (natural range <>) of std_logic_vector(31 downto 0);
    constant WORDS : words_t := (x"00000013", x"00100073", x"00000073", x"0000000F", x"30200073", x"10500073",
                                 x"0000-0-0", x"00000008", x"00000009", x"FFFFFFFF", x"8000000X", x"8000000U",
                                 x"00000012", x"00100072", x"10000073", x"0000000H", x"00000000");
    type addrs_t is array (natural range <>) of std_logic_vector(15 downto 0);
    constant ADDRS : addrs_t := (x"FFFC", x"8000", x"800X", x"-000");
    type longs_t is array (natural range <>) of std_logic_vector(63 downto 0);
    constant LONGS : longs_t := (x"0000000000000000", x"8000000000000000", x"0000000000000001",
                                 x"FFFFFFFFFFFFFFFF", x"7FFFFFFFFFFFFFFF", x"7FFFFFFFFFFFFFFE");
    variable v64 : std_logic_vector(63 downto 0);
  begin
    for i in 0 to 16#1010# / 4 loop
      addr <= std_logic_vector(to_unsigned(i * 4, 16));
      wait for 1 ns;
      if rdata /= x"00" then report "addr " & to_hstring(addr) & " " & to_hstring(rdata); end if;
    end loop;
    for a in 0 to 3 loop
      addr <= ADDRS(a);
      wait for 1 ns;
      report "addr " & to_string(addr) & " " & to_hstring(rdata);
    end loop;
    for i in WORDS'range loop
      report "decode " & to_string(WORDS(i)) & " " & decode(WORDS(i));
    end loop;
    for i in 0 to 5 loop
      v64 := LONGS(i);
      report "wide64 " & integer'image(wide64(v64)) & " " & integer'image(wide65('1' & v64))
        & " " & integer'image(wide65('0' & v64));
    end loop;
    v64(40) := 'W';
    report "wide64 meta " & integer'image(wide64(v64));
    wait;
  end process;
end architecture;
