library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture sim of tb is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
  impure function make(v : integer) return node_ptr is
    variable p : node_ptr;
  begin
    p := new node'(v, null);
    return p;
  end function;
  procedure push(variable list : inout node_ptr; v : integer) is
    variable p : node_ptr;
  begin
    p := make(v);
    p.next_node := list;
    list := p;
  end procedure;
  subtype small is integer range 0 to 3;
  signal clk : std_logic := '0';
  attribute period : time;
  attribute period of clk : signal is 10 ns;
  attribute width : natural;
  constant c : integer := 5;
  attribute width of c : constant is 8;
  subtype pair is std_logic_vector(1 downto 0);
begin
  process
    variable head : node_ptr := null;
    variable x : integer;
    variable a, b : std_logic;
    variable v : std_logic_vector(3 downto 0) := "1001";
  begin
    push(head, 1); push(head, 2);
    report "head " & integer'image(head.value);
    for i in 0 to 5 loop
      case i is
        when small => report integer'image(i) & " small";
        when others => report integer'image(i) & " big";
      end case;
    end loop;
    a := '1'; b := '0';
    case pair'(a & b) is
      when "10" => report "a&b 10";
      when others => report "a&b others";
    end case;
    case v(3 downto 2) is
      when "10" => report "slice 10";
      when others => report "slice others";
    end case;
    outer : for i in 0 to 3 loop
      inner : for j in 0 to 3 loop
        next outer when j = 1;
        exit outer when i = 2;
        report "i " & integer'image(i) & " j " & integer'image(j);
      end loop inner;
    end loop outer;
    report "period " & time'image(clk'period) & " width " & integer'image(c'width);
    wait for clk'period;
    report "after period";
    wait;
  end process;
end architecture sim;
