library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type core_t is record
    ir : std_logic_vector(31 downto 0);
    pc : natural;
  end record;
  type rom_t is array (0 to 3) of std_logic_vector(31 downto 0);
  constant ROM : rom_t := (x"00000013", x"00000033", x"0000006F", x"000000XX");
  type up_t is array (0 to 7) of std_ulogic;
  function opc(w : std_logic_vector(31 downto 0)) return std_logic_vector is
  begin
    return w(6 downto 0);
  end function;
  function name(v : std_logic_vector(6 downto 0)) return string is
  begin
    case v is
      when "0010011" => return "imm";
      when "0110011" => return "reg";
      when "1101111" => return "jal";
      when others => return "???";
    end case;
  end function;
begin
  process
    variable c : core_t;
    variable u : unsigned(3 downto 0);
    variable a, b : std_logic;
    variable up : up_t := ('1', '0', '1', '1', '0', '0', '0', '0');
    variable ch : character;
    variable cmd : string(1 to 8);
    variable bv : bit_vector(2 downto 0);
    variable s : string(1 to 3);
  begin
    for k in ROM'range loop
      c.ir := ROM(k);
      c.pc := k;
      case c.ir(6 downto 0) is
        when "0010011" => s := "imm";
        when "0110011" => s := "reg";
        when "1101111" => s := "jal";
        when others => s := "???";
      end case;
      report "1:" & s & " 2:" & name(ROM(c.pc)(6 downto 0));
      case opc(ROM(k)) is
        when "0010011" | "0110011" => report "3: alu";
        when others => report "3: other";
      end case;
    end loop;
    for i in 0 to 15 loop
      u := to_unsigned(i, 4);
      case? u is
        when "1---" => s := "hi ";
        when "01-1" => s := "odd";
        when "0--0" => s := "evn";
        when others => s := "one";
      end case?;
      a := u(0); b := u(1);
      case std_logic_vector'(a & b) is
        when "00" => ch := '0';
        when "01" => ch := '1';
        when "10" => ch := '2';
        when others => ch := '3';
      end case;
      report "4:" & integer'image(i) & " " & s & " 5:" & ch;
    end loop;
    case up(0 to 3) is
      when ('1', '0', '1', '1') => report "6: match";
      when others => report "6: no";
    end case;
    for x in std_ulogic loop
      case? x is
        when '1' => s := "one";
        when '0' => s := "zer";
        when others => s := "oth";
      end case?;
      report "7:" & std_ulogic'image(x) & " " & s;
    end loop;
    cmd := "ADD r1  ";
    case cmd(1 to 3) is
      when "ADD" => report "8: add";
      when "SUB" => report "8: sub";
      when others => report "8: ?";
    end case;
    for i in cmd'range loop
      case cmd(i) is
        when 'A' to 'Z' => report "9: upper";
        when '0' to '9' => report "9: digit";
        when ' ' | HT => report "9: space";
        when others => report "9: other " & cmd(i);
      end case;
    end loop;
    for i in 0 to 7 loop
      bv := to_bitvector(std_logic_vector(to_unsigned(i, 3)));
      case bv is
        when "000" | "111" => report "10: ends";
        when others => report "10: mid";
      end case;
    end loop;
    wait;
  end process;
end;
